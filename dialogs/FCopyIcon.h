#pragma once
// The start-up question whether to put the game's shortcut on the desktop. "&Yes" copies the
// shortcut the program ships; ticking "Don't ask in the future" turns the question off for good.

#include <array>

#include <QDialog>

#include "engine/MGlobal.h"
#include <string>

class Messenger;
class QCheckBox;
class QPushButton;

class FCopyIcon : public QDialog {
    Q_OBJECT

public:
    // "&Yes" copies the shortcut sShipped over sTarget.
    FCopyIcon(MGlobal& g, Messenger& messenger, std::string sShipped, std::string sTarget, QWidget* parent = nullptr);

private:
    void cmdYesNoClick(int index);

    MGlobal& mGlobal;
    Messenger& mMessenger;
    std::string msShipped;
    std::string msTarget;
    QCheckBox* chkDontAsk;
    std::array<QPushButton*, 2> cmdYesNo{};
};
