#pragma once
// Our own card library: the three calls the table makes to draw card faces.
//
// Every face is painted once with QPainter into a cached image (per device scale: the table's
// scale times the screen's pixel ratio, exactly, so a face is never stretched) and blitted
// from then on, because the table repaints up to 65 cards a frame. The artwork is our own:
// corner indices readable in the 17-pixel strip that the overlapped table columns leave
// visible, the pip layout of a real deck for Ace..Ten and a drawn figure for the courts.

#include "engine/CardTypes.h"

class QPainter;

// Size of every card face in pixels.
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// The only drawing mode the program uses: the card's face.
constexpr int kCardModeFace = 0;

// Prepares the library and reports the card size in pixels. Returns true on success.
bool cdtInit(int& width, int& height);

// Paints `card` (0..51) with its top-left corner at pixel (x, y) of `hdc`. Mode 0 draws the
// face; any other mode, and any card outside 0..51, draws nothing. `color` is not used.
void cdtDraw(QPainter& hdc, int x, int y, CardIndex card, int mode, int color);

// Releases the cached faces. cdtDraw still works afterwards; it paints the faces anew.
void cdtTerm();

// With `on`, faces are painted from now on with Diamonds blue and Clubs green instead of red and
// black; Hearts and Spades keep theirs. Off at the start.
void cdtSetFourColours(bool on);
bool cdtFourColours();
