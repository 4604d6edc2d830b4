#include "platform/SuitPath.h"

#include <QTransform>

namespace {

QPainterPath StemPath()
{
    QPainterPath stem;
    stem.moveTo(0.5, 0.5);
    stem.quadTo(0.52, 0.88, 0.74, 1.0);
    stem.lineTo(0.26, 1.0);
    stem.quadTo(0.48, 0.88, 0.5, 0.5);
    stem.closeSubpath();
    return stem;
}

QPainterPath HeartPath()
{
    QPainterPath p;
    p.moveTo(0.5, 0.21);
    p.cubicTo(0.5, 0.08, 0.39, 0.0, 0.26, 0.0);
    p.cubicTo(0.1, 0.0, 0.0, 0.13, 0.0, 0.3);
    p.cubicTo(0.0, 0.57, 0.29, 0.74, 0.5, 1.0);
    p.cubicTo(0.71, 0.74, 1.0, 0.57, 1.0, 0.3);
    p.cubicTo(1.0, 0.13, 0.9, 0.0, 0.74, 0.0);
    p.cubicTo(0.61, 0.0, 0.5, 0.08, 0.5, 0.21);
    p.closeSubpath();
    return p;
}

QPainterPath DiamondPath()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.7, 0.3, 1.0, 0.5);
    p.quadTo(0.7, 0.7, 0.5, 1.0);
    p.quadTo(0.3, 0.7, 0.0, 0.5);
    p.quadTo(0.3, 0.3, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath SpadePath()
{
    // An upside-down heart squeezed into the top 80 % of the box, standing on a stem.
    const QTransform flip = QTransform(1, 0, 0, -0.8, 0, 0.8);
    return flip.map(HeartPath()).united(StemPath()).simplified();
}

QPainterPath ClubPath()
{
    constexpr double r = 0.235;
    QPainterPath p;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    p.addEllipse(QPointF(0.245, 0.6), r, r);
    p.addEllipse(QPointF(0.755, 0.6), r, r);
    p.addEllipse(QPointF(0.5, 0.52), 0.13, 0.13);
    p.setFillRule(Qt::WindingFill);
    return p.simplified().united(StemPath()).simplified();
}

} // namespace

QPainterPath SuitPath(int suit)
{
    switch (suit) {
    case 0:
        return ClubPath();
    case 1:
        return DiamondPath();
    case 2:
        return HeartPath();
    default:
        return SpadePath();
    }
}

QPainterPath SuitPath(int suit, const QRectF& box)
{
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(SuitPath(suit));
}
