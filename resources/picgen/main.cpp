// Draws the game's pictures into the resources folder named on the command line: the table's
// background, the suit icons, the sad face, the hint sign, the two button pictures, the help
// panel's pot and the program's icon. The files are committed; run this again only to change a
// picture (`cmake --build <build> --target sevens_pictures`).

#include "IcoWriter.h"
#include "platform/SuitPath.h"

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
#include <vector>

namespace {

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

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kPurple(128, 0, 128);
const QColor kGold(232, 185, 35);
const QColor kGoldLight(255, 236, 140);
const QColor kGoldDark(160, 112, 0);

QColor SuitColour(int suit) { return suit == 1 || suit == 2 ? kRed : kBlack; }

// The suits are the cards' own: 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades.
void FillSuit(QPainter &p, int suit, const QRectF &box, const QColor &colour)
{
    p.fillPath(SuitPath(suit, box), colour);
}

QImage Transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont BoldFont(int pixelSize, const QString &family = QStringLiteral("DejaVu Sans"))
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// ---- Table -------------------------------------------------------------------------------------

// Green baize: a soft light in the middle, darker towards the rim, a fine felt grain, and four
// shallow recesses where the played cards lie, each with its suit faintly at the Seven's place.
QImage Table()
{
    constexpr int kWidth = 641;
    constexpr int kHeight = 446;
    const QColor centre(36, 122, 64);
    const QColor rim(17, 72, 38);

    // Fine grain plus a blurred copy of it, so the felt has fibres rather than static.
    Xorshift random(100);
    std::vector<double> grain(kWidth * kHeight);
    for (double &g : grain)
        g = random.next();
    std::vector<double> soft(grain.size(), 0.0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            double sum = 0;
            int count = 0;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= kWidth || sy >= kHeight)
                        continue;
                    sum += grain[sy * kWidth + sx];
                    ++count;
                }
            }
            soft[y * kWidth + x] = sum / count;
        }
    }

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double cx = kWidth / 2.0, cy = kHeight * 0.45;
    const double reach = std::hypot(cx, kHeight - cy);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            double t = std::hypot(x - cx, y - cy) / reach;
            t = t * t * (3 - 2 * t); // smooth towards the rim
            const double felt = 3.0 * grain[y * kWidth + x] + 9.0 * soft[y * kWidth + x];
            auto channel = [&](int a, int b) {
                return std::clamp(static_cast<int>(std::lround(a + (b - a) * t + felt)), 0, 255);
            };
            image.setPixel(x, y, qRgb(channel(centre.red(), rim.red()), channel(centre.green(), rim.green()),
                                      channel(centre.blue(), rim.blue())));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Columns left to right: Clubs, Diamonds, Spades, Hearts; 71 x 96 cards, King at the top,
    // Ace 208 pixels down.
    const int columns[] = {144, 240, 336, 432};
    const int suits[] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const QRectF slot(columns[i] - 4.5, -8.5, 71 + 9, 208 + 96 + 8 + 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawRoundedRect(slot, 7, 7);
        // A lighter lip on the lower edge makes the recess read as sunk into the cloth.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 18), 1.0));
        p.drawLine(QPointF(slot.left() + 6, slot.bottom() + 0.5), QPointF(slot.right() - 6, slot.bottom() + 0.5));
        p.setPen(QPen(QColor(0, 0, 0, 26), 1.0));
        p.drawRoundedRect(slot, 7, 7);
        FillSuit(p, suits[i], QRectF(columns[i] + 19.5, 104 + 31, 32, 34), QColor(0, 0, 0, 34));
    }
    return image;
}

// ---- Icons -------------------------------------------------------------------------------------

// Drawn smooth and then cut to the icon's 1-bit mask, which keeps the curves' true shape.
QImage SuitIcon(int suit, int size)
{
    QImage image = Transparent(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double margin = size / 16.0;
    FillSuit(p, suit, QRectF(margin, margin, size - 2 * margin, size - 2 * margin), SuitColour(suit));
    return image;
}

// The yellow disc with a black rim that the sad face and the hint sign stand on; the painter is
// left to fill in black.
void YellowDisc(QPainter &p, int size, bool big)
{
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kYellow);
    p.drawEllipse(QRect(big ? 1 : 0, big ? 1 : 0, size - (big ? 3 : 1), size - (big ? 3 : 1)));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
}

// Faces are drawn pixel-exact (no smoothing), as a 16-colour icon is.
QImage SadFace(int size)
{
    QImage image = Transparent(size, size);
    QPainter p(&image);
    const bool big = size >= 32;
    YellowDisc(p, size, big);
    if (big) {
        p.drawEllipse(QRect(10, 9, 4, 6));
        p.drawEllipse(QRect(18, 9, 4, 6));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBlack, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRect(9, 20, 14, 12), 30 * 16, 120 * 16);
    } else {
        p.drawRect(QRect(5, 4, 2, 3));
        p.drawRect(QRect(9, 4, 2, 3));
        // The frown, pixel by pixel: a row with its two ends turned down.
        p.drawRect(QRect(6, 10, 4, 1));
        p.drawRect(QRect(5, 11, 1, 1));
        p.drawRect(QRect(10, 11, 1, 1));
    }
    return image;
}

QImage HintSign(int size)
{
    QImage image = Transparent(size, size);
    QPainter p(&image);
    const bool big = size >= 32;
    YellowDisc(p, size, big);
    if (big) {
        p.drawPolygon(QPolygon({QPoint(13, 6), QPoint(18, 6), QPoint(17, 20), QPoint(14, 20)}));
        p.drawRect(QRect(14, 22, 4, 4));
    } else {
        p.drawRect(QRect(7, 3, 2, 7));
        p.drawRect(QRect(7, 11, 2, 2));
    }
    return image;
}

// ---- Button and help pictures --------------------------------------------------------------

// A coin seen from slightly above: an edge band under a face with a rim and a glint.
void DrawCoin(QPainter &p, const QRectF &face, double thickness)
{
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kGoldDark);
    p.drawRoundedRect(QRectF(face.left(), face.center().y(), face.width(), thickness), face.height() / 2,
                      face.height() / 2);
    QLinearGradient shine(face.topLeft(), face.bottomRight());
    shine.setColorAt(0, kGoldLight);
    shine.setColorAt(0.5, kGold);
    shine.setColorAt(1, kGoldDark.lighter(130));
    p.setBrush(shine);
    p.drawEllipse(face);
    p.setPen(QPen(QColor(160, 112, 0, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face.adjusted(face.width() * 0.18, face.height() * 0.18, -face.width() * 0.18,
                                -face.height() * 0.18));
}

void DrawSparkle(QPainter &p, QPointF at, double r)
{
    QPainterPath star;
    star.moveTo(at.x(), at.y() - r);
    star.quadTo(at, QPointF(at.x() + r, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() + r));
    star.quadTo(at, QPointF(at.x() - r, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() - r));
    p.fillPath(star, QColor(255, 255, 255, 230));
}

// The pot button's picture: "Pay Pot" over a little heap of coins.
QImage PayPot()
{
    QImage image = Transparent(97, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF textBox(0, 1, 97, 24);
    p.setFont(BoldFont(19));
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, QStringLiteral("Pay Pot"));
    p.setPen(kPurple);
    p.drawText(textBox, Qt::AlignCenter, QStringLiteral("Pay Pot"));

    // Two short stacks and coins lying in front of them.
    for (int i = 0; i < 3; ++i)
        DrawCoin(p, QRectF(20, 38 - 4.0 * i, 20, 7), 3);
    for (int i = 0; i < 2; ++i)
        DrawCoin(p, QRectF(55, 38 - 4.0 * i, 20, 7), 3);
    DrawCoin(p, QRectF(36, 39, 20, 7), 3);
    DrawCoin(p, QRectF(6, 39, 16, 6), 2);
    DrawCoin(p, QRectF(73, 39, 17, 6), 2);
    DrawSparkle(p, QPointF(26, 28), 3);
    DrawSparkle(p, QPointF(68, 31), 2.5);
    return image;
}

// The "More Games!" badge on the table's upgrade button.
QImage WantMore()
{
    QImage image = Transparent(97, 33);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF badge(0.5, 0.5, 96, 32);
    QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
    fill.setColorAt(0, QColor(255, 170, 60));
    fill.setColorAt(1, QColor(214, 62, 24));
    p.setPen(QPen(QColor(140, 36, 8), 1));
    p.setBrush(fill);
    p.drawRoundedRect(badge, 9, 9);
    // A gloss over the upper half.
    QLinearGradient gloss(badge.topLeft(), QPointF(badge.left(), badge.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(badge.adjusted(3, 2, -3, -badge.height() / 2), 7, 7);

    p.setFont(BoldFont(13, QStringLiteral("DejaVu Sans Condensed")));
    p.setPen(QColor(110, 24, 0, 200));
    p.drawText(badge.translated(1, 1), Qt::AlignCenter, QStringLiteral("More Games!"));
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("More Games!"));
    return image;
}

// The help panel's picture under "The Pot:": an iron pot brimming with gold.
QImage HelpPot()
{
    QImage image = Transparent(107, 91);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Feet, then the belly of the pot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawRoundedRect(QRectF(22, 80, 10, 9), 3, 3);
    p.drawRoundedRect(QRectF(75, 80, 10, 9), 3, 3);
    QPainterPath belly;
    belly.moveTo(12, 44);
    belly.cubicTo(6, 70, 28, 88, 53.5, 88);
    belly.cubicTo(79, 88, 101, 70, 95, 44);
    belly.closeSubpath();
    QRadialGradient iron(QPointF(40, 58), 52);
    iron.setColorAt(0, QColor(110, 110, 118));
    iron.setColorAt(0.5, QColor(52, 52, 58));
    iron.setColorAt(1, QColor(18, 18, 22));
    p.setBrush(iron);
    p.setPen(QPen(QColor(10, 10, 10), 1.2));
    p.drawPath(belly);

    // The heap of gold rising out of the mouth.
    QPainterPath heap;
    heap.moveTo(14, 44);
    heap.cubicTo(20, 24, 38, 14, 53.5, 14);
    heap.cubicTo(69, 14, 87, 24, 93, 44);
    heap.closeSubpath();
    QLinearGradient gold(QPointF(53, 14), QPointF(53, 44));
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(1, kGoldDark);
    p.setBrush(gold);
    p.setPen(QPen(kGoldDark, 1));
    p.drawPath(heap);
    const QRectF coins[] = {{24, 33, 16, 6}, {42, 36, 16, 6}, {62, 33, 16, 6}, {33, 25, 15, 5},
                            {54, 24, 15, 5}, {44, 17, 14, 5}, {72, 37, 14, 5}};
    for (const QRectF &c : coins)
        DrawCoin(p, c, 2);

    // The rim, drawn over the heap's foot.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(15, 15, 18), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(10, 36, 87, 16), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(120, 120, 128), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(11, 35, 85, 14), 200 * 16, 140 * 16);

    // A big coin standing in front with a dollar sign, and two strays on the ground.
    DrawCoin(p, QRectF(2, 80, 18, 6), 2);
    DrawCoin(p, QRectF(88, 82, 17, 6), 2);
    const QRectF big(40, 52, 27, 27);
    p.setPen(QPen(kGoldDark, 1.2));
    QRadialGradient face(big.center() - QPointF(4, 4), 16);
    face.setColorAt(0, kGoldLight);
    face.setColorAt(1, kGold);
    p.setBrush(face);
    p.drawEllipse(big);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(big.adjusted(3, 3, -3, -3));
    p.setFont(BoldFont(17));
    p.setPen(kGoldDark);
    p.drawText(big, Qt::AlignCenter, QStringLiteral("$"));

    DrawSparkle(p, QPointF(30, 12), 5);
    DrawSparkle(p, QPointF(80, 16), 4);
    DrawSparkle(p, QPointF(60, 7), 3);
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

    bool ok = Save(Table(), out.filePath(QStringLiteral("pictures/table100.bmp")));
    for (int suit = 0; suit < 4; ++suit)
        ok = SaveIcon({SuitIcon(suit, 32), SuitIcon(suit, 16)},
                      out.filePath(QStringLiteral("icons/suit%1.ico").arg(100 + suit))) &&
             ok;
    ok = SaveIcon({SadFace(32), SadFace(16)}, out.filePath(QStringLiteral("icons/sad.ico"))) && ok;
    ok = SaveIcon({HintSign(32), HintSign(16)}, out.filePath(QStringLiteral("icons/message.ico"))) && ok;
    ok = Save(PayPot(), out.filePath(QStringLiteral("pictures/paypot.png"))) && ok;
    ok = Save(WantMore(), out.filePath(QStringLiteral("pictures/wantmore.png"))) && ok;
    ok = Save(HelpPot(), out.filePath(QStringLiteral("pictures/helppot.png"))) && ok;
    for (int size : kIconSizes)
        ok = Save(AppIcon(size), out.filePath(QStringLiteral("icons/sevens-%1.png").arg(size))) && ok;
    return ok ? 0 : 1;
}
