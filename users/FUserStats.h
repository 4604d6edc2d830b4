#pragma once
// The current user's running totals: winnings, games played and the average per game, with the
// choice to start the totals again from zero. Only gUser changes here; the row in the database
// takes the new totals when the next game ends.

#include <array>
#include <string>

#include <QDialog>

#include "engine/MGlobal.h"

class QLabel;
class QPushButton;

// The three figures as they are shown: "$" and the winnings, the games, "$" and the average
// (truncated toward zero; "$0" before the first game).
std::array<std::string, 3> UserStatsFigures(const UserRecord& user);

class FUserStats : public QDialog {
    Q_OBJECT

public:
    explicit FUserStats(MGlobal& g, QWidget* parent = nullptr);

private:
    void ShowFigures();
    void cmdUserStatsClick(int index);

    MGlobal& mGlobal;
    std::array<QLabel*, 6> lblUserStats{};
    std::array<QLabel*, 3> lblStats{};
    std::array<QPushButton*, 2> cmdUserStats{};
};
