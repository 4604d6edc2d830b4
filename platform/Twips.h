#pragma once
// Layout numbers stay in twips; this is the one place that turns them into pixels of the design
// size. 1440 twips make an inch and a standard screen has 96 pixels to the inch: 15 twips a pixel.
// The table grows beyond the design size through its own scale (table/TableScale.h), which builds
// on these.

#include <QRect>

#include <cmath>

constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest pixel (halves away from zero).
constexpr int TwipsToPixels(double twips)
{
    const double px = twips / kTwipsPerPixel;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// A rectangle given in twips, in whole pixels. Each of the four numbers is converted on its own,
// so controls that share a twips edge share a pixel edge.
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

static_assert(TwipsToPixels(5040) == 336 && TwipsToPixels(3120) == 208);
static_assert(TwipsToPixels(9630) == 642 && TwipsToPixels(7) == 0 && TwipsToPixels(8) == 1);
