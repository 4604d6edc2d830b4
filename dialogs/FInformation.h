#pragma once
// The small information windows: the upgrade offer, about the game, how to reach the maker and
// how the game may be passed on. Each is shown modally and closed by its one button.

#include <QDialog>
#include <QTimer>

#include "dialogs/DialogSupport.h"
#include "engine/MGlobal.h"

class QPushButton;

// The upgrade offer. With sound on it plays its cue shortly after it opens, and "&Close" waits
// for its own timer, so the offer is heard before it can be closed.
class FWantMore : public QDialog {
    Q_OBJECT

public:
    FWantMore(const MGlobal& g, CuePlayer playCue, QWidget* parent = nullptr);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTimer tmrHighScore;
    QTimer tmrWantMore;
    QPushButton* cmdWantMore;
    CuePlayer mPlayCue;
    bool mbCuePlayed = false;
};

class FAbout : public QDialog {
    Q_OBJECT
public:
    explicit FAbout(QWidget* parent = nullptr);
};

class FContact : public QDialog {
    Q_OBJECT
public:
    explicit FContact(QWidget* parent = nullptr);
};

class FDistribute : public QDialog {
    Q_OBJECT
public:
    explicit FDistribute(QWidget* parent = nullptr);
};
