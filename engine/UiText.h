#pragma once
// Texts the player reads, as the layers without Qt hand them to the windows. Their English is
// the source: the windows look it up in the player's language when they show it. The marks
// below are how Qt's translation tools (lupdate) find such texts; these layers keep them English.

#include <string>
#include <utility>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
// A text to translate in `scope`, left as it is here.
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

// A message of the program. `form` is its English wording, in which %1, %2 .. %9 stand for
// `parts`: the pieces that are data (a path, a name, a number, an error's own description) and
// so are never translated. A text made from plain data has no scope and is shown as it is.
struct UiText {
    UiText() = default;
    UiText(const char* data)
        : form(data)
    {
    }
    UiText(std::string data)
        : form(std::move(data))
    {
    }
    UiText(const char* textScope, const char* englishForm, std::vector<std::string> textParts = {})
        : scope(textScope),
          form(englishForm),
          parts(std::move(textParts))
    {
    }

    // The text as it reads in English: the form with its parts put in.
    std::string English() const;

    const char* scope = nullptr;
    std::string form;
    std::vector<std::string> parts;
};

// Puts parts into a form: %1 is the first part, and so on; a '%' not followed by a part's
// number stays as it is. Parts are put in once: a part holding "%1" is not filled again.
inline std::string FillParts(const std::string& form, const std::vector<std::string>& parts)
{
    std::string result;
    result.reserve(form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(form[i + 1] - '0');
            if (number <= parts.size()) {
                result += parts[number - 1];
                ++i;
                continue;
            }
        }
        result += form[i];
    }
    return result;
}

inline std::string UiText::English() const { return FillParts(form, parts); }
