#pragma once
// The four suit symbols as paths: the card faces draw them, and so do the generated icons and
// pictures, so every suit looks the same wherever it appears.

#include <QPainterPath>
#include <QRectF>

// The symbol of a suit (0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades: the game's own order) filling
// the unit box from (0, 0) to (1, 1). Any other number gives the Spade.
QPainterPath SuitPath(int suit);

// The same symbol stretched to fill box.
QPainterPath SuitPath(int suit, const QRectF& box);
