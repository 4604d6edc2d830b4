#pragma once
// How the data layer speaks to the user. The windows implement this with real message boxes;
// the tests record what would have been shown.

#include <string>

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

class Messenger {
public:
    virtual ~Messenger() = default;

    // A modal box with an OK button.
    virtual void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    virtual void Beep() = 0;
};
