#pragma once
// Where the hand at the bottom of the table lies, and which of its cards a point is on. The game
// and a guest's table lay the hand out and hit-test clicks on it the same way.

#include <cstdint>

namespace hand {

// The hand's measures in twips.
constexpr std::int16_t kCardSpacing = 360;
constexpr std::int16_t kCardWidth = 1070;
constexpr std::int16_t kCardHeight = 1430;
constexpr std::int16_t kTop = 5100;

struct Layout {
    std::int16_t x = 0, y = 0, spacing = 0;
};

// A hand of `count` cards centred on a window `outerWidth` twips wide.
inline Layout Centred(int count, int outerWidth)
{
    const int width = (count - 1) * kCardSpacing + kCardWidth;
    return Layout{static_cast<std::int16_t>(outerWidth / 2 - width / 2), kTop, kCardSpacing};
}

// The position of the card of a `count`-card hand under the point, or -1. Each card but the last
// shows a strip `spacing` wide; the last shows whole. The edges belong to the hand.
inline int CardAt(const Layout& hand, int count, float x, float y)
{
    const float left = hand.x;
    const float top = hand.y;
    const float last = static_cast<float>(hand.x + (count - 1) * hand.spacing);
    if (count == 0 || x < left || x > last + kCardWidth || y < top || y > top + kCardHeight) {
        return -1;
    }
    if (count == 1) {
        return 0;
    }
    if (x > last) {
        return count - 1;
    }
    int p = 0;
    for (float edge = left + hand.spacing; edge <= last && x >= edge; edge += hand.spacing) {
        ++p;
    }
    return p;
}

// The keyboard's card after an arrow key in a `count`-card hand (`count` > 0): the first press
// enters the hand from the side of its arrow, later ones move one card and stop at the ends.
inline int StepHighlight(int highlight, int count, bool right)
{
    if (highlight < 0) {
        return right ? 0 : count - 1;
    }
    const int next = highlight + (right ? 1 : -1);
    return next < 0 ? 0 : (next >= count ? count - 1 : next);
}

// The middle of the visible strip of card `position` (the whole card for the last one): where a
// key that plays the card clicks.
struct Point {
    float x = 0, y = 0;
};
inline Point StripMiddle(const Layout& hand, int count, int position)
{
    const float strip = position == count - 1 ? kCardWidth : hand.spacing;
    return Point{static_cast<float>(hand.x + position * hand.spacing) + strip / 2,
                 static_cast<float>(hand.y) + kCardHeight / 2.0F};
}

} // namespace hand
