#pragma once
// How the data layer speaks to the user. The windows implement this with real message boxes;
// the tests record what would have been shown.

#include "engine/UiText.h"

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

class Messenger {
public:
    virtual ~Messenger() = default;

    // A modal box with an OK button, in the player's language.
    virtual void MessageBox(const UiText& text, const UiText& title, MessageIcon icon) = 0;
    virtual void Beep() = 0;
};

// Passes every box and beep on, counting the boxes: a caller that wants to explain a failure
// only when the routine it called has not already done so.
class CountingMessenger : public Messenger {
public:
    explicit CountingMessenger(Messenger& inner)
        : mInner(inner)
    {
    }
    void MessageBox(const UiText& text, const UiText& title, MessageIcon icon) override
    {
        ++shown;
        mInner.MessageBox(text, title, icon);
    }
    void Beep() override { mInner.Beep(); }

    int shown = 0;

private:
    Messenger& mInner;
};
