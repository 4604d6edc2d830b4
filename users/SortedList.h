#pragma once
// The user lists keep themselves in alphabetical order, letter case ignored, whatever the order
// of the rows; their entries are found by item number, never by place.

#include <QString>

// Where `text` goes among `count` entries already in order: after every entry that sorts before
// it or equal to it.
template <class TextAt> int SortedPosition(int count, TextAt textAt, const QString& text)
{
    int position = 0;
    while (position < count && QString::compare(textAt(position), text, Qt::CaseInsensitive) <= 0)
        ++position;
    return position;
}
