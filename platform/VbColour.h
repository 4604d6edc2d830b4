#pragma once
// Colours as the layouts write them: 0x00BBGGRR numbers.

#include <QColor>

#include <cstdint>

// A colour written as 0x00BBGGRR: red in the lowest byte. 0xFF0000 is pure blue.
inline QColor FromVbColor(std::uint32_t bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFFu), static_cast<int>((bbggrr >> 8) & 0xFFu),
                  static_cast<int>((bbggrr >> 16) & 0xFFu));
}
