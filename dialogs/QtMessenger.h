#pragma once
// The data layer's Messenger shown to the user: real modal message boxes and the system beep.
// Confirmations (Yes and No with the question icon) are asked here too, so every window words
// its boxes the same way.

#include <string>

#include <QPointer>

#include "data/Messages.h"

class QWidget;

class QtMessenger : public Messenger {
public:
    // Boxes belong to the dialog that is open when they are shown, else to parent.
    explicit QtMessenger(QWidget* parent);

    void MessageBox(const UiText& text, const UiText& title, MessageIcon icon) override;
    void Beep() override;

private:
    QPointer<QWidget> mParent;
};

// From the moment a signal tells the program to end, nobody is there to answer a box: each box
// the program would show is written to standard error instead, a question is answered No, and
// the program's exit status says that something was reported (UnansweredReports).
void NobodyAnswersFromNowOn();
bool NobodyAnswers();
// How many boxes went to standard error since then.
int UnansweredReports();

// Asks a question with the question icon and the Yes and No buttons, Yes the default; true for
// Yes. Line breaks may be written CR LF. The box belongs to the open dialog, else to parent.
bool AskYesNo(QWidget* parent, const UiText& text, const UiText& title);
