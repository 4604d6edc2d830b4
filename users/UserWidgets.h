#pragma once
// What the windows about users share: the list entry for a new user and the names of a new
// user's opponents, the texts of their boxes without blanks, and the alphabetical order of their
// lists.

#include <array>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "data/DatabaseAccess.h"

// The list's entry for a new user, as the player reads it. Its brackets mark it as no name: a
// name typed with them is refused.
inline QString NewUserText()
{
    //: The entry of the user lists that adds a new user, typed over with the new name. Keep the
    //: angle brackets: they tell it from a user's name.
    return QCoreApplication::translate("UserWidgets", "<New User>");
}

// The names a new user's three opponents have until the user renames them; once stored they are
// names like any other.
inline std::array<std::string, 3> NewOpponentNames()
{
    //: A new user's opponent until renamed, stored as their name: 12 characters at most.
    return {QCoreApplication::translate("UserWidgets", "Player 1").toStdString(),
            //: A new user's opponent until renamed, stored as their name: 12 characters at most.
            QCoreApplication::translate("UserWidgets", "Player 2").toStdString(),
            //: A new user's opponent until renamed, stored as their name: 12 characters at most.
            QCoreApplication::translate("UserWidgets", "Player 3").toStdString()};
}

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
