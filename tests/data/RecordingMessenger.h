#pragma once
// A Messenger for tests: remembers every message box and beep, in order, instead of showing
// them.

#include "data/Messages.h"

#include <string>
#include <vector>

struct RecordedMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;

    bool operator==(const RecordedMessage&) const = default;
};

class RecordingMessenger : public Messenger {
public:
    // Boxes are kept as they read in English.
    void MessageBox(const UiText& text, const UiText& title, MessageIcon icon) override
    {
        messages.push_back({text.English(), title.English(), icon});
        events.push_back("box:" + title.English());
    }
    void Beep() override
    {
        ++beeps;
        events.push_back("beep");
    }

    std::vector<RecordedMessage> messages;
    int beeps = 0;
    // "beep" and "box:<title>" in the order they happened.
    std::vector<std::string> events;
};
