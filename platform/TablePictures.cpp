#include "platform/TablePictures.h"

#include "platform/PictureTools.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace picture;

// The four-colour deck's Clubs and Diamonds, in the icons' 16 colours.
const QColor kIconGreen(0, 128, 0);
const QColor kIconBlue(0, 0, 255);

// An image of a picture designed `width` x `height` pixels, drawn at `scale`: the painter draws in
// design pixels.
QImage Canvas(double width, double height, double scale)
{
    return Transparent(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)));
}

void ScaleAndSmooth(QPainter &p, double scale)
{
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
}

} // namespace

// ---- Table -------------------------------------------------------------------------------------

// Green baize: a soft light in the middle, darker towards the rim, a fine felt grain, and four
// shallow recesses where the played cards lie, each with its suit faintly at the Seven's place.
QImage FeltPicture(QSize size, QPointF origin, double scale)
{
    constexpr double kWidth = 641;
    constexpr double kHeight = 446;
    const QColor centre(36, 122, 64);
    const QColor rim(17, 72, 38);
    const int width = std::max(size.width(), 1);
    const int height = std::max(size.height(), 1);

    // Fine grain plus a blurred copy of it (the mean of the 5 x 5 pixels around), so the felt has
    // fibres rather than static. The grain comes row by row; five rows are kept at a time, each
    // with its sums across five pixels, so a screen-sized felt takes a moment only.
    constexpr int kReach = 2;
    constexpr int kRows = 2 * kReach + 1;
    Xorshift random(100);
    std::vector<double> grain(static_cast<std::size_t>(kRows) * width);
    std::vector<double> across(grain.size());
    const auto rowOf = [&](std::vector<double> &rows, int y) {
        return rows.data() + static_cast<std::ptrdiff_t>(y % kRows) * width;
    };
    int madeRows = 0;
    const auto makeRowsTo = [&](int last) {
        for (; madeRows <= std::min(last, height - 1); ++madeRows) {
            double *g = rowOf(grain, madeRows);
            for (int x = 0; x < width; ++x)
                g[x] = random.next();
            double *a = rowOf(across, madeRows);
            for (int x = 0; x < width; ++x) {
                double sum = 0;
                for (int sx = std::max(0, x - kReach); sx <= std::min(width - 1, x + kReach); ++sx)
                    sum += g[sx];
                a[x] = sum;
            }
        }
    };

    QImage image(width, height, QImage::Format_RGB32);
    const double cx = origin.x() + kWidth / 2.0 * scale, cy = origin.y() + kHeight * 0.45 * scale;
    const double reach = std::hypot(kWidth / 2.0, kHeight - kHeight * 0.45) * scale;
    const int centreRed = centre.red(), centreGreen = centre.green(), centreBlue = centre.blue();
    const int rimRed = rim.red(), rimGreen = rim.green(), rimBlue = rim.blue();
    std::array<const double *, kRows> rows{};
    for (int y = 0; y < height; ++y) {
        makeRowsTo(y + kReach);
        const int top = std::max(0, y - kReach), bottom = std::min(height - 1, y + kReach);
        int rowCount = 0;
        for (int sy = top; sy <= bottom; ++sy)
            rows[static_cast<std::size_t>(rowCount++)] = rowOf(across, sy);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double *g = rowOf(grain, y);
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int r = 0; r < rowCount; ++r)
                sum += rows[static_cast<std::size_t>(r)][x];
            const int count = rowCount * (std::min(width - 1, x + kReach) - std::max(0, x - kReach) + 1);
            const double dx = x - cx, dy = y - cy;
            double t = std::min(std::sqrt(dx * dx + dy * dy) / reach, 1.0);
            t = t * t * (3 - 2 * t); // smooth towards the rim
            const double felt = 3.0 * g[x] + 9.0 * (sum / count);
            // A channel here is never below the rim's darkest less the grain's reach (17 - 12),
            // so adding a half and cutting off the fraction rounds exactly as lround does, without
            // a library call for each of the millions of channels of a large window.
            auto channel = [&](int a, int b) {
                return std::clamp(static_cast<int>(a + (b - a) * t + felt + 0.5), 0, 255);
            };
            line[x] = qRgb(channel(centreRed, rimRed), channel(centreGreen, rimGreen), channel(centreBlue, rimBlue));
        }
    }

    QPainter p(&image);
    p.translate(origin);
    p.scale(scale, scale);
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
QImage SuitIconPicture(int suit, int size, bool fourColours)
{
    QImage image = Transparent(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double margin = size / 16.0;
    const QColor colour = fourColours && suit == 0 ? kIconGreen : fourColours && suit == 1 ? kIconBlue : SuitColour(suit);
    FillSuit(p, suit, QRectF(margin, margin, size - 2 * margin, size - 2 * margin), colour);
    return image;
}

// The yellow disc with a black rim that the sad face and the hint sign stand on; the painter is
// left to fill in black.
namespace {

void YellowDisc(QPainter &p, int size, bool big)
{
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kYellow);
    p.drawEllipse(QRect(big ? 1 : 0, big ? 1 : 0, size - (big ? 3 : 1), size - (big ? 3 : 1)));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
}

} // namespace

// At the design size the faces are drawn pixel-exact (no smoothing), as a 16-colour icon is;
// larger, the same shapes are drawn smooth.
QImage SadFacePicture(int size, double scale)
{
    QImage image = Canvas(size, size, scale);
    QPainter p(&image);
    if (scale != 1.0)
        ScaleAndSmooth(p, scale);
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

QImage HintSignPicture(int size, double scale)
{
    QImage image = Canvas(size, size, scale);
    QPainter p(&image);
    if (scale != 1.0)
        ScaleAndSmooth(p, scale);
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

namespace {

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

// The font made smaller, a pixel at a time, as far as it must be for `text` to fit `width` design
// pixels; a text that fits keeps the design's size. Below the smallest size a text would be
// unreadable: a translation that long is cut at the picture's edges.
QFont FittingFont(QFont font, const QString &text, double width)
{
    constexpr int kSmallest = 7;
    while (font.pixelSize() > kSmallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

QString PayPotText()
{
    //: The button a player presses to pay $5 into the pot when no card can be played. Keep it
    //: short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).
    return QCoreApplication::translate("TablePictures", "Pay Pot");
}

QString WantMoreText()
{
    //: The badge on the button that tells about the maker's other games. Keep it short: it is
    //: written on a picture 97 pixels wide (the font shrinks to fit a longer text).
    return QCoreApplication::translate("TablePictures", "More Games!");
}

// The pot button's picture: "Pay Pot" over a little heap of coins.
QImage PayPotPicture(double scale)
{
    QImage image = Canvas(97, 48, scale);
    QPainter p(&image);
    ScaleAndSmooth(p, scale);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF textBox(0, 1, 97, 24);
    const QString text = PayPotText();
    // The light shadow lies a pixel to the right of the text.
    p.setFont(FittingFont(BoldFont(19), text, textBox.width() - 2));
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(kPurple);
    p.drawText(textBox, Qt::AlignCenter, text);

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
QImage WantMorePicture(double scale)
{
    QImage image = Canvas(97, 33, scale);
    QPainter p(&image);
    ScaleAndSmooth(p, scale);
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

    const QString text = WantMoreText();
    // Clear of the badge's rounded ends (a translation may make the font smaller).
    p.setFont(FittingFont(BoldFont(13, QStringLiteral("DejaVu Sans Condensed")), text, badge.width() - 8));
    p.setPen(QColor(110, 24, 0, 200));
    p.drawText(badge.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, text);
    return image;
}

// The help panel's picture under "The Pot:": an iron pot brimming with gold.
QImage HelpPotPicture(double scale)
{
    QImage image = Canvas(107, 91, scale);
    QPainter p(&image);
    ScaleAndSmooth(p, scale);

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
