// Draws the game's pictures into the resources folder named on the command line: the table's
// background, the suit icons, the sad face, the hint sign, the two button pictures, the help
// panel's pot, the information dialogs' background and pictures, and the program's icon. The
// files are committed; run this again only to change a picture
// (`cmake --build <build> --target sevens_pictures`).

#include "IcoWriter.h"
#include "platform/PictureTools.h"
#include "platform/TablePictures.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

using namespace picture;

// ---- Dialog pictures -----------------------------------------------------------------------

// The information dialogs' background: pale parchment with the four suits pressed faintly into
// it. It is painted as a tiled brush, so the grain is blurred round the tile's edges and every
// suit that crosses an edge is drawn again on the far side; the tile then has no visible seams.
// Text in black, navy and purple sits on it, so nothing may stray far from the paper's colour.
QImage DialogBackground()
{
    constexpr int kSize = 128;
    const QColor paper(250, 245, 229);

    Xorshift random(101);
    std::vector<double> grain(kSize * kSize);
    for (double &g : grain)
        g = random.next();
    auto at = [](int x, int y) { return ((y + kSize) % kSize) * kSize + (x + kSize) % kSize; };
    std::vector<double> soft(grain.size(), 0.0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double sum = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    sum += grain[static_cast<std::size_t>(at(x + dx, y + dy))];
            soft[static_cast<std::size_t>(at(x, y))] = sum / 49.0;
        }
    }

    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::size_t i = static_cast<std::size_t>(at(x, y));
            const double fibre = 1.2 * grain[i] + 26.0 * soft[i];
            auto channel = [&](int base, double weight) {
                return std::clamp(static_cast<int>(std::lround(base + weight * fibre)), 0, 255);
            };
            // The blue moves most, so the darker flecks read as warm age rather than grey dirt.
            image.setPixel(x, y, qRgb(channel(paper.red(), 0.8), channel(paper.green(), 1.0),
                                      channel(paper.blue(), 1.4)));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A half-drop lattice: two rows of two, the second shifted by half a step, so the suits lie
    // evenly with no lines running through the text.
    struct Mark {
        int suit;
        QPointF centre;
        double angle;
    };
    const Mark marks[] = {{0, {32, 32}, -14}, {2, {96, 32}, 12}, {1, {0, 96}, 10}, {3, {64, 96}, -12}};
    constexpr double kMark = 20;
    for (const Mark &m : marks) {
        for (int ty = -1; ty <= 1; ++ty) {
            for (int tx = -1; tx <= 1; ++tx) {
                const QPointF centre = m.centre + QPointF(tx * kSize, ty * kSize);
                if (centre.x() < -kMark || centre.y() < -kMark || centre.x() > kSize + kMark ||
                    centre.y() > kSize + kMark)
                    continue;
                QTransform place;
                place.translate(centre.x(), centre.y());
                place.rotate(m.angle);
                const QPainterPath suit =
                    place.map(SuitPath(m.suit, QRectF(-kMark / 2, -kMark / 2, kMark, kMark)));
                // Pressed in from the front: light catches the lower right rim, shade the upper left.
                p.fillPath(suit.translated(0.8, 0.8), QColor(255, 255, 255, 150));
                p.fillPath(suit.translated(-0.7, -0.7), QColor(150, 120, 70, 34));
                p.fillPath(suit, QColor(214, 196, 160, 38));
            }
        }
    }
    return image;
}

// A little round fellow in a green jumper, chin on his fist, eyes turned up to the question in
// his thought bubble.
QImage Thinker()
{
    QImage image = Transparent(72, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor outline(70, 46, 10);
    const QColor skinLight(255, 246, 150);
    const QColor skin(250, 214, 40);
    const QColor skinDark(214, 160, 0);
    const QColor jumper(36, 122, 64);
    const QColor jumperDark(17, 72, 38);

    // Shoulders.
    QPainterPath body;
    body.moveTo(4, 96);
    body.cubicTo(4, 84, 12, 76, 28, 76);
    body.cubicTo(44, 76, 52, 84, 52, 96);
    body.closeSubpath();
    QLinearGradient cloth(QPointF(10, 76), QPointF(50, 96));
    cloth.setColorAt(0, jumper.lighter(135));
    cloth.setColorAt(1, jumperDark);
    p.setPen(QPen(outline, 1.2));
    p.setBrush(cloth);
    p.drawPath(body);

    // The head.
    const QRectF head(5, 36, 46, 46);
    QRadialGradient face(head.center() - QPointF(9, 11), 34);
    face.setColorAt(0, skinLight);
    face.setColorAt(0.55, skin);
    face.setColorAt(1, skinDark);
    p.setBrush(face);
    p.setPen(QPen(outline, 1.4));
    p.drawEllipse(head);

    // Eyes looking up and to the right, towards the bubble.
    p.setPen(QPen(outline, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(17, 48, 9, 11));
    p.drawEllipse(QRectF(30, 48, 9, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 10));
    p.drawEllipse(QRectF(21, 49.5, 4.5, 5.5));
    p.drawEllipse(QRectF(34, 49.5, 4.5, 5.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(22.5, 50.3, 1.6, 1.6));
    p.drawEllipse(QRectF(35.5, 50.3, 1.6, 1.6));

    // One brow raised, one level: the look of someone working something out.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath brows;
    brows.moveTo(16, 45);
    brows.quadTo(21, 40.5, 26, 43.5);
    brows.moveTo(30, 45.5);
    brows.quadTo(35, 44.5, 40, 45.5);
    p.drawPath(brows);

    // A small mouth pulled to one side: "hmm".
    QPainterPath mouth;
    mouth.moveTo(21, 67);
    mouth.quadTo(25, 65, 29, 66.5);
    p.drawPath(mouth);

    // The arm comes up from the right shoulder; the fist rests under the chin.
    QPainterPath arm;
    arm.moveTo(50, 96);
    arm.cubicTo(60, 90, 58, 82, 44, 81);
    p.setPen(QPen(outline, 12.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    p.setPen(QPen(jumper.lighter(112), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);

    // The index finger laid along the chin towards the mouth, under the fist's knuckles.
    const QPointF knuckle(38, 77), tip(29, 74);
    p.setPen(QPen(outline, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(knuckle, tip);
    p.setPen(QPen(skin, 3.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(knuckle, tip);

    const QRectF fist(33, 74, 14, 12);
    QLinearGradient hand(fist.topLeft(), fist.bottomRight());
    hand.setColorAt(0, skinLight);
    hand.setColorAt(1, skin);
    p.setPen(QPen(outline, 1.2));
    p.setBrush(hand);
    p.drawRoundedRect(fist, 5, 5);
    // The creases of the curled fingers.
    p.setPen(QPen(outline.lighter(150), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(35.5, 79.5), QPointF(40, 79.5));
    p.drawLine(QPointF(35.5, 82.5), QPointF(40, 82.5));

    // The thought bubble: a cloud of overlapping puffs with two small ones trailing to the head.
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QRectF(30, 6, 20, 18));
    cloud.addEllipse(QRectF(40, 1, 22, 20));
    cloud.addEllipse(QRectF(52, 7, 19, 18));
    cloud.addEllipse(QRectF(34, 14, 22, 16));
    cloud.addEllipse(QRectF(48, 15, 20, 15));
    cloud = cloud.simplified();
    p.setPen(QPen(QColor(90, 90, 110), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(cloud);
    p.drawEllipse(QRectF(40.5, 31.5, 6, 5));
    p.drawEllipse(QRectF(36.5, 38, 3.5, 3));

    p.setFont(BoldFont(21));
    p.setPen(kPurple);
    p.drawText(QRectF(34, 2, 34, 28), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// A sheet of the score list: white paper with a gold first place and grey rows.
void DrawScoreSheet(QPainter &p, const QRectF &sheet)
{
    p.setPen(QPen(QColor(80, 80, 100), 0.9));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    // Whole pixels: at this size a row drawn between two would be a grey smear.
    for (int i = 0; i < 4; ++i) {
        const double y = sheet.top() + 2.5 + 2 * i;
        p.setBrush(i == 0 ? kGold : QColor(120, 120, 150));
        p.drawRect(QRectF(sheet.left() + 1.5, y, 2, 1));
        p.setBrush(i == 0 ? kPurple : QColor(120, 120, 150));
        p.drawRect(QRectF(sheet.left() + 4.5, y, sheet.width() - 6, 1));
    }
}

// The button that copies the score database to the outgoing mail: two score sheets, one over
// the other as a copy, going into an open envelope.
QImage CopyScore()
{
    QImage image = Transparent(24, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge(40, 50, 100);

    // The open flap behind everything.
    const QRectF body(1.5, 11.5, 21, 11);
    QPolygonF flap({body.topLeft(), QPointF(12, 4.5), body.topRight()});
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(150, 174, 220));
    p.drawPolygon(flap);

    DrawScoreSheet(p, QRectF(8.5, 0.5, 11, 14));
    DrawScoreSheet(p, QRectF(5.5, 3.5, 11, 14));

    // The front of the envelope with its pocket folds.
    QLinearGradient front(body.topLeft(), body.bottomLeft());
    front.setColorAt(0, QColor(236, 242, 255));
    front.setColorAt(1, QColor(184, 202, 238));
    p.setPen(QPen(edge, 1));
    p.setBrush(front);
    p.drawRect(body);
    p.setPen(QPen(QColor(110, 130, 180), 0.9));
    p.drawLine(body.bottomLeft() + QPointF(0.5, -0.5), QPointF(12, 17.5));
    p.drawLine(body.bottomRight() + QPointF(-0.5, -0.5), QPointF(12, 17.5));
    return image;
}

// A small table seen from above in one felt colour, as a card of the fan in WantMoreLevels, with
// its level in the top corner where it stays in sight when the next card covers the rest.
void DrawFeltCard(QPainter &p, const QRectF &card, const QColor &felt, int suit, int level)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(card.translated(1, 1.5), 4, 4);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);

    const QRectF cloth = card.adjusted(3, 3, -3, -3);
    QRadialGradient baize(cloth.center() - QPointF(0, cloth.height() * 0.1), cloth.height() * 0.7);
    baize.setColorAt(0, felt.lighter(150));
    baize.setColorAt(1, felt.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(baize);
    p.drawRoundedRect(cloth, 2.5, 2.5);
    // The suit pressed into the cloth, as on the real table.
    const double s = cloth.width() * 0.6;
    FillSuit(p, suit, QRectF(cloth.center().x() - s / 2, cloth.center().y() - s / 2 + 3, s, s * 1.05),
             QColor(0, 0, 0, 60));

    const QRectF index(cloth.left() + 1, cloth.top() + 1, 10, 13);
    p.setFont(BoldFont(12));
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(index.translated(0.8, 0.8), Qt::AlignCenter, QString::number(level));
    p.setPen(Qt::white);
    p.drawText(index, Qt::AlignCenter, QString::number(level));
    // A gold star under the number.
    const QPointF c(index.center().x(), index.bottom() + 4);
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double r = k % 2 == 0 ? 3.6 : 1.6;
        star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.setPen(QPen(kGoldDark, 0.6));
    p.setBrush(kGoldLight);
    p.drawPolygon(star);
}

// The upgrade dialog's first picture: four tables in four colours fanned out like cards and
// numbered 1 to 4 - four levels of play, each with its own background.
QImage WantMoreLevels()
{
    QImage image = Transparent(96, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor felts[] = {QColor(36, 122, 64), QColor(30, 84, 160), QColor(150, 32, 44),
                            QColor(104, 52, 140)};
    const int suits[] = {0, 1, 3, 2};
    const double angles[] = {-27, -9, 9, 27};
    const QRectF card(-19, -64, 38, 56);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(48, 80);
        p.rotate(angles[i]);
        DrawFeltCard(p, card, felts[i], suits[i], i + 1);
        p.restore();
    }
    return image;
}

// A flat-screen monitor showing a little green table with a card on it.
void DrawMonitor(QPainter &p, const QRectF &screen)
{
    const QColor bezel(60, 64, 72);
    // The stand and its foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 114, 124));
    p.drawRect(QRectF(screen.center().x() - 2.5, screen.bottom() + 2, 5, 5));
    p.setBrush(bezel);
    p.drawRoundedRect(QRectF(screen.center().x() - 8, screen.bottom() + 6, 16, 3), 1.5, 1.5);

    p.setPen(QPen(QColor(30, 30, 36), 1));
    QLinearGradient frame(screen.topLeft(), screen.bottomLeft());
    frame.setColorAt(0, bezel.lighter(150));
    frame.setColorAt(1, bezel);
    p.setBrush(frame);
    p.drawRoundedRect(screen.adjusted(-2.5, -2.5, 2.5, 2.5), 2.5, 2.5);
    QRadialGradient baize(screen.center(), screen.width() * 0.7);
    baize.setColorAt(0, QColor(52, 160, 84));
    baize.setColorAt(1, QColor(17, 72, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(baize);
    p.drawRect(screen);
    const QRectF card(screen.center().x() - 4, screen.center().y() - 5.5, 8, 11);
    p.setPen(QPen(QColor(60, 60, 60), 0.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 1, 1);
    FillSuit(p, 2, card.adjusted(1.8, 2.8, -1.8, -2.8), kRed);
    // Glass glare across the upper corner.
    QPainterPath glare;
    glare.moveTo(screen.topLeft());
    glare.lineTo(screen.left() + screen.width() * 0.55, screen.top());
    glare.lineTo(screen.left(), screen.top() + screen.height() * 0.7);
    glare.closeSubpath();
    p.fillPath(glare, QColor(255, 255, 255, 40));
}

// A gold cup on a dark plinth.
void DrawTrophy(QPainter &p, const QRectF &box)
{
    const double w = box.width(), h = box.height();
    const double x = box.left(), y = box.top();
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(x, y + h * 0.08, w * 0.34, h * 0.32)); // handles
    p.drawEllipse(QRectF(x + w * 0.66, y + h * 0.08, w * 0.34, h * 0.32));
    QPainterPath bowl;
    bowl.moveTo(x + w * 0.16, y);
    bowl.lineTo(x + w * 0.84, y);
    bowl.cubicTo(x + w * 0.84, y + h * 0.45, x + w * 0.66, y + h * 0.58, x + w * 0.5, y + h * 0.58);
    bowl.cubicTo(x + w * 0.34, y + h * 0.58, x + w * 0.16, y + h * 0.45, x + w * 0.16, y);
    bowl.closeSubpath();
    QLinearGradient gold(QPointF(x, y), QPointF(x + w, y));
    gold.setColorAt(0, kGoldDark);
    gold.setColorAt(0.35, kGoldLight);
    gold.setColorAt(1, kGold.darker(115));
    p.setBrush(gold);
    p.drawPath(bowl);
    p.drawRect(QRectF(x + w * 0.44, y + h * 0.58, w * 0.12, h * 0.16)); // stem
    p.drawRoundedRect(QRectF(x + w * 0.3, y + h * 0.72, w * 0.4, h * 0.08), 1, 1);
    p.setPen(QPen(QColor(40, 24, 10), 0.8));
    p.setBrush(QColor(96, 56, 24));
    p.drawRect(QRectF(x + w * 0.24, y + h * 0.8, w * 0.52, h * 0.2)); // plinth
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + w * 0.3, y + h * 0.08), QPointF(x + w * 0.32, y + h * 0.3));
}

// The upgrade dialog's second picture: players' computers wired to a server that keeps the
// shared player list and the top ten, shown by the trophy standing on it.
QImage WantMoreNetwork()
{
    QImage image = Transparent(96, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The cables first, so the machines sit on top of their ends.
    const QRectF tower(36, 40, 24, 50);
    const QPointF hub(tower.center().x(), 86);
    p.setBrush(Qt::NoBrush);
    QPainterPath cables;
    cables.moveTo(17, 60);
    cables.cubicTo(17, 86, 30, 86, hub.x(), hub.y());
    cables.moveTo(79, 60);
    cables.cubicTo(79, 86, 66, 86, hub.x(), hub.y());
    p.setPen(QPen(QColor(40, 60, 110), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cables);
    p.setPen(QPen(QColor(110, 160, 240), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cables);

    // The server: a tall case with drive bays and green lights.
    QLinearGradient metal(tower.topLeft(), tower.topRight());
    metal.setColorAt(0, QColor(200, 204, 214));
    metal.setColorAt(0.4, QColor(160, 166, 180));
    metal.setColorAt(1, QColor(96, 100, 114));
    p.setPen(QPen(QColor(40, 42, 50), 1));
    p.setBrush(metal);
    p.drawRoundedRect(tower, 2.5, 2.5);
    for (int i = 0; i < 4; ++i) {
        const QRectF bay(tower.left() + 4, tower.top() + 5 + 7.5 * i, tower.width() - 8, 5);
        p.setPen(QPen(QColor(60, 62, 72), 0.8));
        p.setBrush(QColor(116, 120, 134));
        p.drawRect(bay);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 1 ? QColor(255, 190, 40) : QColor(60, 230, 90));
        p.drawEllipse(QRectF(bay.right() - 3.5, bay.top() + 1.5, 2, 2));
    }
    p.setPen(QPen(QColor(70, 72, 84), 0.8));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(tower.left() + 5, tower.top() + 38 + 2.5 * i),
                   QPointF(tower.right() - 5, tower.top() + 38 + 2.5 * i));

    DrawTrophy(p, QRectF(34, 4, 28, 36));

    DrawMonitor(p, QRectF(4, 38, 26, 19));
    DrawMonitor(p, QRectF(66, 38, 26, 19));
    return image;
}

// The button to the maker's web page: a blue globe with its grid of meridians and a mouse
// pointer clicking on it.
QImage VisitWeb()
{
    QImage image = Transparent(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF globe(2, 2, 40, 40);
    QRadialGradient sea(globe.center() - QPointF(8, 9), 30);
    sea.setColorAt(0, QColor(150, 210, 255));
    sea.setColorAt(0.6, QColor(40, 120, 220));
    sea.setColorAt(1, QColor(12, 50, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(globe);

    p.save();
    QPainterPath inside;
    inside.addEllipse(globe);
    p.setClipPath(inside);
    // Land: a few soft green masses.
    QPainterPath land;
    land.moveTo(8, 12);
    land.cubicTo(14, 6, 24, 8, 22, 15);
    land.cubicTo(21, 20, 15, 19, 16, 25);
    land.cubicTo(17, 30, 12, 31, 9, 27);
    land.cubicTo(4, 22, 4, 16, 8, 12);
    land.moveTo(27, 20);
    land.cubicTo(32, 16, 40, 20, 39, 27);
    land.cubicTo(38, 34, 33, 40, 29, 37);
    land.cubicTo(27, 33, 30, 28, 26, 26);
    land.cubicTo(24, 24, 25, 21, 27, 20);
    QLinearGradient green(QPointF(0, 2), QPointF(0, 42));
    green.setColorAt(0, QColor(120, 210, 90));
    green.setColorAt(1, QColor(30, 120, 50));
    p.fillPath(land, green);
    // The grid.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 130), 1));
    for (double w : {14.0, 28.0})
        p.drawEllipse(QRectF(globe.center().x() - w / 2, globe.top(), w, globe.height()));
    p.drawLine(QPointF(globe.center().x(), globe.top()), QPointF(globe.center().x(), globe.bottom()));
    for (double dy : {-12.0, 0.0, 12.0})
        p.drawLine(QPointF(globe.left(), globe.center().y() + dy),
                   QPointF(globe.right(), globe.center().y() + dy));
    p.restore();

    // Gloss and rim.
    QRadialGradient gloss(QPointF(15, 12), 14);
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(4, 3, 24, 18));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 40, 100), 1.2));
    p.drawEllipse(globe);

    // The mouse pointer, with its shadow, pointing in at the lower right.
    QPolygonF arrow({{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 18.8}, {7, 12}, {12.5, 12}});
    arrow.translate(29, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(arrow.translated(1.5, 1.5));
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    return image;
}

// ---- Program icon --------------------------------------------------------------------------

// The program's icon is one drawing on a 64-unit grid, painted at every size the desktop asks
// for. icons/sevens.svg is the same drawing written as a vector file: a change to one of them
// belongs in the other too.
constexpr double kIconGrid = 64.0;
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A card of the fan, in its own units: the top-left corner at (0, 0).
constexpr QRectF kIconCard(0, 0, 27, 38);
constexpr double kIconCardRadius = 2.8;

// The card's "7" as a shape of its own rather than a font's glyph, so that the vector file and
// the pictures show the same figure on any machine.
QPainterPath IconSeven()
{
    QPainterPath seven;
    seven.moveTo(2.4, 2.8);
    seven.lineTo(8.8, 2.8);
    seven.lineTo(8.8, 4.6);
    seven.lineTo(5.8, 11.4);
    seven.lineTo(3.6, 11.4);
    seven.lineTo(6.5, 4.7);
    seven.lineTo(2.4, 4.7);
    seven.closeSubpath();
    return seven;
}

// One Seven: a soft shadow, the white card with its edge, the index (the "7" over a small suit)
// in the top-left corner and upside down in the bottom-right one, and a large suit in the middle.
// Without `indices` only the large suit is drawn.
void DrawIconSeven(QPainter &p, int suit, double edgeWidth, bool indices)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 64));
    p.drawRoundedRect(kIconCard.translated(0.6, 0.8), kIconCardRadius, kIconCardRadius);
    p.setPen(QPen(QColor(70, 70, 70), edgeWidth));
    p.setBrush(Qt::white);
    p.drawRoundedRect(kIconCard, kIconCardRadius, kIconCardRadius);
    const QColor colour = SuitColour(suit);
    for (int corner = 0; indices && corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(kIconCard.center());
            p.rotate(180);
            p.translate(-kIconCard.center());
        }
        p.fillPath(IconSeven(), colour);
        FillSuit(p, suit, QRectF(2.4, 12.4, 4.8, 4.8), colour);
        p.restore();
    }
    FillSuit(p, suit, QRectF(7.5, 12.5, 12, 13), colour);
}

// The four Sevens fanned out from a point below the middle, the Seven of Hearts in front.
QImage AppIcon(int size)
{
    QImage image = Transparent(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = size / kIconGrid;
    p.scale(scale, scale);
    // The cards' edges stay about a pixel wide in the small sizes, where the grid's own width would
    // fade to nothing and the cards would run into each other; at 16 pixels the indices would be
    // a few grey dots, and the cards keep only their large suits.
    const double edgeWidth = std::max(0.6, 0.9 / scale);
    const int suits[] = {0, 1, 3, 2};
    const double angles[] = {-27, -9, 9, 27};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(32, 49);
        p.rotate(angles[i]);
        p.translate(-kIconCard.width() / 2, -kIconCard.height());
        DrawIconSeven(p, suits[i], edgeWidth, size > 16);
        p.restore();
    }
    return image;
}

bool Save(const QImage &image, const QString &path)
{
    if (!image.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %d x %d\n", qPrintable(path), image.width(), image.height());
    return true;
}

bool SaveIcon(const QList<QImage> &images, const QString &path)
{
    if (!WriteIco16(path, images)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  16 colours\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("pictures"));
    out.mkpath(QStringLiteral("icons"));

    bool ok = Save(FeltPicture(QSize(641, 446), QPointF(), 1.0), out.filePath(QStringLiteral("pictures/table100.bmp")));
    for (int suit = 0; suit < 4; ++suit)
        ok = SaveIcon({SuitIconPicture(suit, 32), SuitIconPicture(suit, 16)},
                      out.filePath(QStringLiteral("icons/suit%1.ico").arg(100 + suit))) &&
             ok;
    for (int suit = 0; suit < 2; ++suit)
        ok = SaveIcon({SuitIconPicture(suit, 32, true), SuitIconPicture(suit, 16, true)},
                      out.filePath(QStringLiteral("icons/suit%1-four.ico").arg(100 + suit))) &&
             ok;
    ok = SaveIcon({SadFacePicture(32), SadFacePicture(16)}, out.filePath(QStringLiteral("icons/sad.ico"))) && ok;
    ok = SaveIcon({HintSignPicture(32), HintSignPicture(16)}, out.filePath(QStringLiteral("icons/message.ico"))) && ok;
    ok = Save(PayPotPicture(), out.filePath(QStringLiteral("pictures/paypot.png"))) && ok;
    ok = Save(WantMorePicture(), out.filePath(QStringLiteral("pictures/wantmore.png"))) && ok;
    ok = Save(HelpPotPicture(), out.filePath(QStringLiteral("pictures/helppot.png"))) && ok;
    ok = Save(DialogBackground(), out.filePath(QStringLiteral("pictures/dialog101.png"))) && ok;
    ok = Save(Thinker(), out.filePath(QStringLiteral("pictures/thinker.png"))) && ok;
    ok = Save(CopyScore(), out.filePath(QStringLiteral("pictures/copyscore.png"))) && ok;
    ok = Save(WantMoreLevels(), out.filePath(QStringLiteral("pictures/wantmore1.png"))) && ok;
    ok = Save(WantMoreNetwork(), out.filePath(QStringLiteral("pictures/wantmore2.png"))) && ok;
    ok = Save(VisitWeb(), out.filePath(QStringLiteral("pictures/visitweb.png"))) && ok;
    for (int size : kIconSizes)
        ok = Save(AppIcon(size), out.filePath(QStringLiteral("icons/sevens-%1.png").arg(size))) && ok;
    return ok ? 0 : 1;
}
