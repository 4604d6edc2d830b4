#pragma once
// The greeting for a score of 500 or more that enters the top ten. Half a second after it opens it
// plays "HIGHSCORE", once.

#include <QDialog>
#include <QTimer>

#include "dialogs/DialogSupport.h"

class QPushButton;

class FHighScore : public QDialog {
    Q_OBJECT

public:
    explicit FHighScore(CuePlayer playCue, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTimer tmrHighScore;
    OpeningCue mCue;
    QPushButton* CmdHighScore;
};
