#pragma once
// The path a computer seat's card takes onto the table: 5-pixel steps from the seat's side of the
// table to the card's place, then one last frame exactly on target.

#include "engine/CardTypes.h"

#include <QPoint>
#include <vector>

// Frames in pixels. From the left the card runs along its row from x = 0; from the top down its
// column from y = 0; from the right along its row from the screen's right edge (screenWidth).
std::vector<QPoint> AnimationPath(SeatIndex seat, QPoint target, int screenWidth);

// How long a slide of `frames` frames lasts at the dialog's speed value (0 "Fastest" .. 80
// "Slowest"), in milliseconds: 0 draws at once, 40 brings a card from the left to the Hearts
// column in about a third of a second, 80 in about a second.
double AnimationMillisecondsPerFrame(int speedValue);
