#pragma once
// What the drawn pictures share: the palette, a texture generator that gives the same grain on
// every machine, the suits filled in a box, a transparent canvas and the bold face of their text.
// The table's pictures and the picture generator both draw with these.

#include "platform/SuitPath.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace picture {

// The same pseudo-random texture on every machine.
class Xorshift {
public:
    explicit Xorshift(quint32 seed) : mState(seed) {}
    double next() // -1 .. 1
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return static_cast<double>(mState) / 2147483648.0 - 1.0;
    }

private:
    quint32 mState;
};

inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kPurple(128, 0, 128);
inline const QColor kGold(232, 185, 35);
inline const QColor kGoldLight(255, 236, 140);
inline const QColor kGoldDark(160, 112, 0);

inline QColor SuitColour(int suit) { return suit == 1 || suit == 2 ? kRed : kBlack; }

// The suits are the cards' own: 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades.
inline void FillSuit(QPainter &p, int suit, const QRectF &box, const QColor &colour)
{
    p.fillPath(SuitPath(suit, box), colour);
}

inline QImage Transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

inline QFont BoldFont(int pixelSize, const QString &family = QStringLiteral("DejaVu Sans"))
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace picture
