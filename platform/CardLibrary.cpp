#include "platform/CardLibrary.h"

#include "platform/SuitPath.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// --- Colours -------------------------------------------------------------------------------

constexpr QRgb kRed = qRgb(0xC4, 0x12, 0x1C);
constexpr QRgb kBlack = qRgb(0x14, 0x14, 0x18);
// The four-colour deck's Diamonds and Clubs: far from the Hearts' red and the Spades' black, and
// dark enough to read on the white face.
constexpr QRgb kBlue = qRgb(0x1C, 0x4F, 0xD8);
constexpr QRgb kGreen = qRgb(0x12, 0x86, 0x30);
constexpr QRgb kBorder = qRgb(0x3A, 0x3A, 0x3A);
constexpr QRgb kFace = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kCourtGround = qRgb(0xFF, 0xF6, 0xDC);
constexpr QRgb kGold = qRgb(0xE8, 0xB0, 0x18);
constexpr QRgb kGoldEdge = qRgb(0x8A, 0x5C, 0x00);
constexpr QRgb kSkin = qRgb(0xF8, 0xDD, 0xC0);
constexpr QRgb kHair = qRgb(0x9A, 0x62, 0x22);
constexpr QRgb kHairDark = qRgb(0x4A, 0x2E, 0x14);
constexpr QRgb kLips = qRgb(0xB0, 0x3A, 0x30);

enum Suit { kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3 };
enum Rank { kAce = 0, kTen = 9, kJack = 10, kQueen = 11, kKing = 12 };

bool gFourColours = false;

QColor SuitColour(int suit)
{
    if (gFourColours && suit == kDiamonds)
        return QColor(kBlue);
    if (gFourColours && suit == kClubs)
        return QColor(kGreen);
    return QColor(suit == kDiamonds || suit == kHearts ? kRed : kBlack);
}

// --- Geometry of the face (pixels of a 71 x 96 card) --------------------------------------------

constexpr double kCentreX = kCardWidth / 2.0;
constexpr double kCentreY = kCardHeight / 2.0;

// Corner index: the rank's capitals sit at (2.5, 3) and are 10.5 high, with the suit beside them,
// so rank and suit both show in the top 17 pixels that the table's columns leave uncovered, and
// the whole index fits in the 24 pixels that the user's fanned hand leaves visible.
constexpr double kIndexLeft = 2.5;
constexpr double kIndexTop = 3.0;
constexpr double kIndexCapHeight = 10.5;
constexpr double kIndexMaxWidth = 11.5;
constexpr double kIndexSuitHeight = 9.0;
constexpr double kIndexGap = 1.0;

// Body pips: three columns, and rows from 24.5 to 71.5, symmetric about the card's centre.
constexpr double kPipHeight = 12.5;
constexpr double kAceHeight = 34.0;
constexpr double kColumnLeft = 20.5;
constexpr double kColumnRight = kCardWidth - kColumnLeft;
constexpr double kRowTop = 24.5;
constexpr double kRowBottom = kCardHeight - kRowTop;

// Width over height of each suit's symbol.
constexpr std::array<double, 4> kSuitAspect = {1.0, 0.78, 1.0, 0.9};

// --- Artwork shared by every face: suit paths and the rank lettering ---------------------------

struct Artwork {
    std::array<QPainterPath, 4> suits;
    std::array<QPainterPath, 13> ranks; // capitals from y = 0 (top) to 1 (baseline), left at 0
    std::array<double, 13> rankWidths{};  // width in units of the capital height
    std::array<QPainterPath, 3> crownLetter; // "J", "Q", "K" for the figures, same units
    std::array<double, 3> letterWidths{};
};

QPainterPath LetteringPath(const QFont& font, const QString& text, double& width)
{
    const QFontMetricsF metrics(font);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    const double cap = metrics.capHeight();
    // Scale to capitals one unit high with the baseline at y = 1 and the ink starting at x = 0.
    QTransform t;
    t.scale(1.0 / cap, 1.0 / cap);
    t.translate(-box.left(), cap);
    width = box.width() / cap;
    return t.map(path);
}

std::unique_ptr<Artwork> MakeArtwork()
{
    auto art = std::make_unique<Artwork>();
    for (int suit = kClubs; suit <= kSpades; ++suit)
        art->suits[static_cast<std::size_t>(suit)] = SuitPath(suit);

    // DejaVu comes with the program's packages; the style hint picks a bold sans elsewhere.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(100);
    QFont narrow(QStringLiteral("DejaVu Sans Condensed"));
    narrow.setStyleHint(QFont::SansSerif);
    narrow.setBold(true);
    narrow.setStretch(QFont::Condensed);
    narrow.setPixelSize(100);

    static const char* const names[13] = {"A", "2", "3", "4", "5", "6", "7",
                                          "8", "9", "10", "J", "Q", "K"};
    for (int rank = 0; rank < 13; ++rank) {
        art->ranks[rank] = LetteringPath(rank == kTen ? narrow : font, QString::fromLatin1(names[rank]),
                                         art->rankWidths[rank]);
    }
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setBold(true);
    serif.setPixelSize(100);
    for (int i = 0; i < 3; ++i) {
        art->crownLetter[i] = LetteringPath(serif, QString::fromLatin1(names[kJack + i]), art->letterWidths[i]);
    }
    return art;
}

Artwork& Art()
{
    static std::unique_ptr<Artwork> art = MakeArtwork();
    return *art;
}

// --- Painting one face ------------------------------------------------------------------------

// Fills a suit symbol of the given height centred on (cx, cy), upside down when `turned`.
void FillSuit(QPainter& p, int suit, double cx, double cy, double height, bool turned = false)
{
    const double width = height * kSuitAspect[suit];
    QTransform t;
    t.translate(cx, cy);
    if (turned) {
        t.rotate(180);
    }
    t.translate(-width / 2, -height / 2);
    t.scale(width, height);
    p.fillPath(t.map(Art().suits[suit]), SuitColour(suit));
}

// Fills lettering (capitals one unit high) with its top-left at (left, top), `cap` pixels high,
// squeezed to at most `maxWidth` pixels wide. Returns the width drawn.
double FillLettering(QPainter& p, const QPainterPath& letters, double unitWidth, double left, double top,
                     double cap, double maxWidth, const QColor& colour)
{
    const double sx = std::min(cap, maxWidth / unitWidth);
    QTransform t;
    t.translate(left, top);
    t.scale(sx, cap);
    p.fillPath(t.map(letters), colour);
    return unitWidth * sx;
}

void PaintIndex(QPainter& p, int suit, int rank)
{
    const Artwork& art = Art();
    const double width = FillLettering(p, art.ranks[rank], art.rankWidths[rank], kIndexLeft, kIndexTop,
                                       kIndexCapHeight, kIndexMaxWidth, SuitColour(suit));
    const double suitWidth = kIndexSuitHeight * kSuitAspect[suit];
    FillSuit(p, suit, kIndexLeft + width + kIndexGap + suitWidth / 2, kIndexTop + kIndexCapHeight / 2,
             kIndexSuitHeight);
}

// Centres of the pips of Ace..Ten, as a real deck lays them out. Pips below the middle are
// painted upside down.
struct Pip {
    double x;
    double y;
};

std::vector<Pip> PipLayout(int rank)
{
    constexpr double L = kColumnLeft, M = kCentreX, R = kColumnRight;
    constexpr double top = kRowTop, bottom = kRowBottom, mid = kCentreY;
    constexpr double third = (kRowBottom - kRowTop) / 3.0;
    constexpr double upper = top + third, lower = bottom - third;
    switch (rank + 1) {
    case 2:
        return {{M, top}, {M, bottom}};
    case 3:
        return {{M, top}, {M, mid}, {M, bottom}};
    case 4:
        return {{L, top}, {R, top}, {L, bottom}, {R, bottom}};
    case 5:
        return {{L, top}, {R, top}, {M, mid}, {L, bottom}, {R, bottom}};
    case 6:
        return {{L, top}, {R, top}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
    case 7:
        return {{L, top}, {R, top}, {M, (top + mid) / 2}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
    case 8:
        return {{L, top},           {R, top},    {M, (top + mid) / 2}, {L, mid},
                {R, mid},           {M, (mid + bottom) / 2}, {L, bottom}, {R, bottom}};
    case 9:
        return {{L, top},   {R, top},   {L, upper},  {R, upper}, {M, mid},
                {L, lower}, {R, lower}, {L, bottom}, {R, bottom}};
    case 10:
        return {{L, top},   {R, top},   {M, (top + upper) / 2},    {L, upper},  {R, upper},
                {L, lower}, {R, lower}, {M, (lower + bottom) / 2}, {L, bottom}, {R, bottom}};
    default:
        return {};
    }
}

void PaintPips(QPainter& p, int suit, int rank)
{
    if (rank == kAce) {
        FillSuit(p, suit, kCentreX, kCentreY, kAceHeight);
        return;
    }
    for (const Pip& pip : PipLayout(rank)) {
        FillSuit(p, suit, pip.x, pip.y, kPipHeight, pip.y > kCentreY + 0.5);
    }
}

// The court figure's frame; the figure fills its top half and again, turned, its bottom half.
const QRectF kCourtFrame(13.5, 18.5, 44.0, 59.0);
constexpr double kHeadY = 31.0;
constexpr double kRobeBottom = 46.5;

void PaintHairBehind(QPainter& p, int rank)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kHair));
    if (rank == kQueen) {
        // Long hair falling to the shoulders.
        QPainterPath hair;
        hair.moveTo(28.6, 40.0);
        hair.cubicTo(27.0, 31.0, 28.5, 23.8, 35.5, 23.8);
        hair.cubicTo(42.5, 23.8, 44.0, 31.0, 42.4, 40.0);
        hair.closeSubpath();
        p.drawPath(hair);
    } else if (rank == kJack) {
        p.drawEllipse(QPointF(30.4, 29.5), 1.6, 3.2);
        p.drawEllipse(QPointF(40.6, 29.5), 1.6, 3.2);
    }
}

void PaintFaceOfFigure(QPainter& p, int rank)
{
    p.setPen(QPen(QColor(kHairDark), 0.7));
    p.setBrush(QColor(kSkin));
    p.drawEllipse(QPointF(kCentreX, kHeadY), 5.2, 6.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kHairDark));
    p.drawEllipse(QPointF(kCentreX - 2.0, kHeadY - 0.8), 0.75, 0.8);
    p.drawEllipse(QPointF(kCentreX + 2.0, kHeadY - 0.8), 0.75, 0.8);
    QPainterPath mouth;
    mouth.moveTo(kCentreX - 1.3, kHeadY + 3.0);
    mouth.quadTo(kCentreX, kHeadY + 3.8, kCentreX + 1.3, kHeadY + 3.0);
    p.setPen(QPen(QColor(kLips), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    if (rank == kKing) {
        // A full beard with a moustache.
        QPainterPath beard;
        beard.moveTo(30.3, kHeadY + 1.2);
        beard.cubicTo(30.8, kHeadY + 6.5, 33.5, kHeadY + 8.5, kCentreX, kHeadY + 8.5);
        beard.cubicTo(37.5, kHeadY + 8.5, 40.2, kHeadY + 6.5, 40.7, kHeadY + 1.2);
        beard.quadTo(kCentreX, kHeadY + 4.2, 30.3, kHeadY + 1.2);
        beard.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kHair));
        p.drawPath(beard);
    }
}

void PaintHeadwear(QPainter& p, int suit, int rank)
{
    const QPen goldEdge(QColor(kGoldEdge), 0.7);
    if (rank == kKing) {
        QPainterPath crown;
        crown.moveTo(29.8, 26.6);
        crown.lineTo(29.0, 20.2);
        crown.lineTo(32.2, 23.4);
        crown.lineTo(35.5, 19.4);
        crown.lineTo(38.8, 23.4);
        crown.lineTo(42.0, 20.2);
        crown.lineTo(41.2, 26.6);
        crown.closeSubpath();
        p.setPen(goldEdge);
        p.setBrush(QColor(kGold));
        p.drawPath(crown);
        p.setPen(Qt::NoPen);
        p.setBrush(SuitColour(suit));
        for (double x : {32.2, 35.5, 38.8}) {
            p.drawEllipse(QPointF(x, 25.2), 0.9, 0.9);
        }
    } else if (rank == kQueen) {
        QPainterPath tiara;
        tiara.moveTo(30.8, 25.8);
        tiara.quadTo(35.5, 19.0, 40.2, 25.8);
        tiara.quadTo(35.5, 23.2, 30.8, 25.8);
        tiara.closeSubpath();
        p.setPen(goldEdge);
        p.setBrush(QColor(kGold));
        p.drawPath(tiara);
        p.setPen(Qt::NoPen);
        p.setBrush(SuitColour(suit));
        p.drawEllipse(QPointF(kCentreX, 22.4), 1.1, 1.1);
    } else {
        // A flat cap with a feather.
        QPainterPath cap;
        cap.moveTo(29.2, 27.6);
        cap.cubicTo(28.6, 21.6, 33.0, 20.0, 36.5, 20.4);
        cap.cubicTo(41.0, 20.9, 43.4, 23.5, 42.2, 27.6);
        cap.quadTo(kCentreX, 25.4, 29.2, 27.6);
        cap.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(SuitColour(suit));
        p.drawPath(cap);
        QPainterPath feather;
        feather.moveTo(39.5, 22.0);
        feather.cubicTo(42.0, 19.2, 44.5, 18.9, 47.0, 19.6);
        feather.cubicTo(44.5, 20.6, 43.0, 22.2, 41.0, 24.0);
        feather.closeSubpath();
        p.setPen(goldEdge);
        p.setBrush(QColor(kGold));
        p.drawPath(feather);
    }
}

void PaintCourtHalf(QPainter& p, int suit, int rank)
{
    const QColor colour = SuitColour(suit);

    PaintHairBehind(p, rank);

    // Shoulders and robe in the suit's colour, a gold collar and a gold band down the front.
    QPainterPath robe;
    robe.moveTo(17.5, kRobeBottom);
    robe.cubicTo(17.5, 42.0, 22.0, 39.5, 29.0, 39.0);
    robe.lineTo(42.0, 39.0);
    robe.cubicTo(49.0, 39.5, 53.5, 42.0, 53.5, kRobeBottom);
    robe.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(robe, colour);
    p.setPen(QPen(QColor(kGoldEdge), 0.6));
    p.setBrush(QColor(kGold));
    p.drawRect(QRectF(33.5, 39.0, 4.0, kRobeBottom - 39.0));
    p.drawEllipse(QPointF(kCentreX, 39.2), 6.0, 1.9);

    PaintFaceOfFigure(p, rank);
    PaintHeadwear(p, suit, rank);

    // The suit beside the head and the figure's letter on the other side.
    FillSuit(p, suit, 21.5, 26.5, 9.5);
    const Artwork& art = Art();
    const int letter = rank - kJack;
    constexpr double cap = 9.0;
    const double width = art.letterWidths[letter] * cap;
    FillLettering(p, art.crownLetter[letter], art.letterWidths[letter], 49.5 - width / 2, 22.0, cap, 10.0,
                  colour);
}

void PaintCourt(QPainter& p, int suit, int rank)
{
    const QColor colour = SuitColour(suit);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kCourtGround));
    p.drawRect(kCourtFrame);

    p.save();
    p.setClipRect(kCourtFrame.adjusted(0.5, 0.5, -0.5, -0.5));
    PaintCourtHalf(p, suit, rank);
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    PaintCourtHalf(p, suit, rank);
    p.restore();

    p.setPen(QPen(colour, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kCourtFrame);
}

void PaintFace(QPainter& p, CardIndex card)
{
    const int suit = CardSuit(card);
    const int rank = CardRank(card);

    // The card: white with a thin dark border and rounded corners; the corners stay transparent.
    p.setPen(QPen(QColor(kBorder), 1.0));
    p.setBrush(QColor(kFace));
    p.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0), 4.0, 4.0);

    PaintIndex(p, suit, rank);
    p.save();
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    PaintIndex(p, suit, rank);
    p.restore();

    if (rank >= kJack) {
        PaintCourt(p, suit, rank);
    } else {
        PaintPips(p, suit, rank);
    }
}

QImage RenderFace(CardIndex card, qreal scale)
{
    QImage image(static_cast<int>(std::lround(kCardWidth * scale)),
                 static_cast<int>(std::lround(kCardHeight * scale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintFace(p, card);
    return image;
}

// --- The cache of rendered faces, one set per device scale --------------------------------------

struct FaceSet {
    qreal scale = 1.0;
    std::array<QImage, kCardCount> faces;
};

// A window moved between screens, or a table grown with its window, needs another set; keep a few
// at most. Faces are painted as they are first drawn, so a set holds only the cards on the table.
constexpr std::size_t kMaxFaceSets = 3;

std::vector<FaceSet>& FaceSets()
{
    static std::vector<FaceSet> sets;
    return sets;
}

// Device pixels per card pixel on this painter. The face is painted at exactly that scale, so it
// lands on the device pixel for pixel; the rounding only keeps the cache's keys steady.
qreal DeviceScale(const QPainter& hdc)
{
    qreal scale = 1.0;
    const QTransform t = hdc.deviceTransform();
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && qFuzzyCompare(t.m11(), t.m22())) {
        scale = t.m11();
    } else if (hdc.device() != nullptr) {
        scale = hdc.device()->devicePixelRatio();
    }
    return std::clamp(std::round(scale * 1024.0) / 1024.0, 0.25, 8.0);
}

const QImage& Face(CardIndex card, qreal scale)
{
    std::vector<FaceSet>& sets = FaceSets();
    auto it = std::find_if(sets.begin(), sets.end(), [scale](const FaceSet& s) { return s.scale == scale; });
    if (it == sets.end()) {
        if (sets.size() == kMaxFaceSets) {
            sets.erase(sets.begin());
        }
        sets.push_back(FaceSet{scale, {}});
        it = sets.end() - 1;
    }
    QImage& face = it->faces[card];
    if (face.isNull()) {
        face = RenderFace(card, scale);
    }
    return face;
}

// The point nearest (x, y) that falls on a whole device pixel, so that the face is copied to the
// device without being resampled and its edges stay sharp at any scale.
QPointF OnDevicePixel(const QPainter& hdc, int x, int y)
{
    const QTransform t = hdc.deviceTransform();
    if (t.type() > QTransform::TxScale) {
        return QPointF(x, y);
    }
    const QPointF device = t.map(QPointF(x, y));
    return t.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
}

} // namespace

bool cdtInit(int& width, int& height)
{
    width = kCardWidth;
    height = kCardHeight;
    return true;
}

void cdtDraw(QPainter& hdc, int x, int y, CardIndex card, int mode, int /*color*/)
{
    if (mode != kCardModeFace || !IsCard(card) || !hdc.isActive()) {
        return;
    }
    hdc.drawImage(OnDevicePixel(hdc, x, y), Face(card, DeviceScale(hdc)));
}

void cdtTerm() { FaceSets().clear(); }

void cdtSetFourColours(bool on)
{
    if (on != gFourColours) {
        gFourColours = on;
        FaceSets().clear();
    }
}

bool cdtFourColours() { return gFourColours; }
