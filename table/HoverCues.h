#pragma once
// The hover sounds: a cue plays when the pointer enters the pot band or (with the animals on) an
// opponent's panel. Positions are twips in table coordinates.

#include <string_view>

// The cue for a move from (px, py) to (x, y), or an empty view when none plays. Regions are tried
// in order (pot band, seat 0, seat 1, seat 2); the first one entered wins.
std::string_view HoverCue(double x, double y, double px, double py, bool animalsOn);
