#pragma once
// What the windows about users share: the list entry for a new user, the texts of their boxes
// without blanks, and the alphabetical order of their lists.

#include <string>

#include <QString>

#include "data/DatabaseAccess.h"

inline constexpr char kNewUserText[] = "<New User>";

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The text of a box without its surrounding blanks.
inline std::string Trimmed(const QString& text) { return TrimBlanks(text.toStdString()); }

// The lists keep themselves in alphabetical order, letter case ignored, whatever the order of the
// rows; their entries are found by item number, never by place. Where `text` goes among `count`
// entries already in order: after every entry that sorts before it or equal to it.
template <class TextAt> int SortedPosition(int count, TextAt textAt, const QString& text)
{
    int position = 0;
    while (position < count && QString::compare(textAt(position), text, Qt::CaseInsensitive) <= 0)
        ++position;
    return position;
}
