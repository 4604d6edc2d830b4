#include "platform/CardLibrary.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr QRgb kGround = qRgb(0x10, 0x80, 0x30);

QImage Ground(int width, int height, qreal scale = 1.0)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(kGround);
    return image;
}

// The smallest rectangle (device pixels) holding every pixel that differs from the ground.
QRect Painted(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kGround) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QImage FaceOf(CardIndex card)
{
    QImage image = Ground(kCardWidth, kCardHeight);
    QPainter p(&image);
    cdtDraw(p, 0, 0, card, kCardModeFace, 0);
    return image;
}

// Pixels of `area` whose colours are clearly apart (not a shade of anti-aliasing).
int DistinctPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            const int d = std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) +
                          std::abs(qBlue(pa) - qBlue(pb));
            count += d > 96 ? 1 : 0;
        }
    }
    return count;
}

std::string Name(CardIndex card)
{
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char* const suits[] = {"C", "D", "H", "S"};
    return std::string(ranks[CardRank(card)]) + suits[CardSuit(card)];
}

TEST(CardLibrary, InitReportsTheCardSize)
{
    int width = 0;
    int height = 0;
    EXPECT_TRUE(cdtInit(width, height));
    EXPECT_EQ(width, 71);
    EXPECT_EQ(height, 96);
    cdtTerm();
}

// The face fills exactly its 71 x 96 pixels at (x, y), also where it hangs off the surface,
// and touches nothing around it.
TEST(CardLibrary, DrawPaintsTheCardAtItsPlaceAndNothingElse)
{
    struct Case {
        int x;
        int y;
        CardIndex card;
    };
    const Case cases[] = {{37, 51, 26}, {0, 0, 0}, {129, 104, 51}, {-20, -30, 40}, {150, 160, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << Name(c.card) << " at " << c.x << ", " << c.y);
        QImage image = Ground(200, 200);
        {
            QPainter p(&image);
            cdtDraw(p, c.x, c.y, c.card, kCardModeFace, 0);
        }
        const QRect card = QRect(c.x, c.y, kCardWidth, kCardHeight) & image.rect();
        EXPECT_EQ(Painted(image), card);
        // Inside, only the rounded corners may let the table show through.
        int ground = 0;
        for (int y = card.top(); y <= card.bottom(); ++y) {
            for (int x = card.left(); x <= card.right(); ++x) {
                ground += image.pixel(x, y) == kGround ? 1 : 0;
            }
        }
        EXPECT_LE(ground, 4 * 6);
    }
}

TEST(CardLibrary, OtherModesAndCardsOutsideTheDeckDrawNothing)
{
    struct Case {
        CardIndex card;
        int mode;
    };
    for (const Case c : {Case{0, 1}, Case{26, 2}, Case{26, -1}, Case{-1, 0}, Case{52, 0}}) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << ", mode " << c.mode);
        QImage image = Ground(100, 120);
        {
            QPainter p(&image);
            cdtDraw(p, 5, 5, c.card, c.mode, 0);
        }
        EXPECT_TRUE(Painted(image).isNull());
    }
}

// On a screen with two device pixels to a pixel the face covers twice the device pixels, drawn
// at that resolution rather than stretched.
TEST(CardLibrary, DrawUsesTheDevicePixelRatio)
{
    QImage image = Ground(300, 300, 2.0);
    {
        QPainter p(&image);
        cdtDraw(p, 10, 10, 12, kCardModeFace, 0);
    }
    EXPECT_EQ(Painted(image), QRect(20, 20, 2 * kCardWidth, 2 * kCardHeight));

    // Painted at twice the resolution, not the normal face blown up.
    const QImage doubled = FaceOf(12).scaled(2 * kCardWidth, 2 * kCardHeight);
    const QImage drawn = image.copy(20, 20, 2 * kCardWidth, 2 * kCardHeight);
    EXPECT_GT(DistinctPixels(doubled, drawn, doubled.rect()), 50);
}

TEST(CardLibrary, FacesArePaintedAgainAfterTerm)
{
    const QImage before = FaceOf(30);
    cdtTerm();
    const QImage after = FaceOf(30);
    EXPECT_EQ(before, after);
}

// Every card is told apart from every other: the whole face, the top strip that the table's
// overlapped columns leave visible (260 twips = 17 pixels) and the left strip that the fanned
// hand leaves visible (360 twips = 24 pixels).
TEST(CardLibrary, EveryFaceAndEveryVisibleStripIsDifferent)
{
    std::vector<QImage> faces;
    for (CardIndex card = 0; card < kCardCount; ++card) {
        faces.push_back(FaceOf(card));
    }
    struct Area {
        const char* name;
        QRect rect;
        int atLeast;
    };
    const Area areas[] = {
        {"whole face", QRect(0, 0, kCardWidth, kCardHeight), 60},
        {"top strip of a played-cards column", QRect(0, 0, kCardWidth, 17), 15},
        {"left strip of the user's hand", QRect(0, 0, 24, kCardHeight), 15},
    };
    for (const Area& area : areas) {
        for (CardIndex a = 0; a < kCardCount; ++a) {
            for (CardIndex b = a + 1; b < kCardCount; ++b) {
                EXPECT_GE(DistinctPixels(faces[a], faces[b], area.rect), area.atLeast)
                    << area.name << ": " << Name(a) << " and " << Name(b);
            }
        }
    }
}

// Rank and suit of the corner index lie in the top 17 rows and the left 24 columns, so both the
// table's columns and the fanned hand show the whole index; nothing else is drawn in that band.
TEST(CardLibrary, CornerIndexFitsBothVisibleStrips)
{
    for (CardIndex card = 0; card < kCardCount; ++card) {
        const QImage face = FaceOf(card);
        int right = -1;
        for (int y = 2; y < 17; ++y) { // below the border, clear of the rounded corners
            for (int x = 2; x < kCardWidth - 3; ++x) {
                const QRgb c = face.pixel(x, y);
                if (qRed(c) < 235 || qGreen(c) < 235 || qBlue(c) < 235) {
                    right = std::max(right, x);
                }
            }
        }
        EXPECT_GE(right, 12) << Name(card) << ": no index";
        EXPECT_LE(right, 23) << Name(card);
    }
}

// Diamonds and Hearts are red, Clubs and Spades black, and the index in the top strip shows it.
TEST(CardLibrary, RedAndBlackSuits)
{
    auto isRed = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; };
    auto isBlack = [](QRgb c) { return qRed(c) < 50 && qGreen(c) < 50 && qBlue(c) < 50; };
    for (CardIndex card = 0; card < kCardCount; ++card) {
        SCOPED_TRACE(Name(card));
        const QImage face = FaceOf(card);
        int red = 0;
        int black = 0;
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < kCardWidth; ++x) {
                red += isRed(face.pixel(x, y)) ? 1 : 0;
                black += isBlack(face.pixel(x, y)) ? 1 : 0;
            }
        }
        const bool redSuit = CardSuit(card) == 1 || CardSuit(card) == 2;
        EXPECT_GE(redSuit ? red : black, 20);
        EXPECT_EQ(redSuit ? black : red, 0);
    }
}

// The deck's colours for the length of a test, two again afterwards whatever happened.
struct FourColours {
    FourColours() { cdtSetFourColours(true); }
    ~FourColours() { cdtSetFourColours(false); }
    FourColours(const FourColours&) = delete;
    FourColours& operator=(const FourColours&) = delete;
};

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// With four colours only Diamonds and Clubs change, wherever their colour shows: the index in
// the top strip and the pips. The Ace's big pip is solid in the middle: its colour is the suit's.
TEST(CardLibrary, FourColourDeckRecoloursOnlyDiamondsAndClubs)
{
    const QPoint acePip(kCardWidth / 2, kCardHeight / 2);
    std::array<QImage, kCardCount> two;
    for (CardIndex card = 0; card < kCardCount; ++card)
        two[card] = FaceOf(card);
    std::array<QRgb, 4> suitColour{};
    {
        const FourColours on;
        EXPECT_TRUE(cdtFourColours());
        for (CardIndex card = 0; card < kCardCount; ++card) {
            SCOPED_TRACE(Name(card));
            const QImage four = FaceOf(card);
            const int suit = CardSuit(card);
            if (suit == 2 || suit == 3) {
                EXPECT_EQ(four, two[card]);
                continue;
            }
            const QRect strip(0, 0, kCardWidth, 17);
            EXPECT_GE(DistinctPixels(four, two[card], strip), 20);
            if (CardRank(card) == 0)
                suitColour[suit] = four.pixel(acePip);
        }
        for (int suit : {2, 3})
            suitColour[suit] = FaceOf(static_cast<CardIndex>(suit)).pixel(acePip);
    }
    EXPECT_FALSE(cdtFourColours());
    EXPECT_EQ(FaceOf(1), two[1]) << "two colours again once switched off";

    // Clubs green, Diamonds blue: each suit its own colour, each readable on the white face.
    EXPECT_GT(qGreen(suitColour[0]), 2 * std::max(qRed(suitColour[0]), qBlue(suitColour[0])));
    EXPECT_GT(qBlue(suitColour[1]), 2 * std::max(qRed(suitColour[1]), qGreen(suitColour[1])));
    for (int a = 0; a < 4; ++a) {
        EXPECT_GE(Contrast(suitColour[a], qRgb(255, 255, 255)), 4.5) << a;
        for (int b = a + 1; b < 4; ++b) {
            const double distance = std::hypot(qRed(suitColour[a]) - qRed(suitColour[b]),
                                               qGreen(suitColour[a]) - qGreen(suitColour[b]),
                                               qBlue(suitColour[a]) - qBlue(suitColour[b]));
            EXPECT_GT(distance, 100) << a << " and " << b;
        }
    }
}

} // namespace
