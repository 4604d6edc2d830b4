// card_sheet OUT.png [ZOOM]: paints all 52 faces, a played-cards column overlapped as on the table
// and a fanned hand into one PNG, so the artwork can be looked at. ZOOM (default 1) enlarges the
// sheet pixel for pixel. Also prints how long the library takes to start and to paint.

#include "platform/CardLibrary.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>

namespace {

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    // The sheet is painted off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: card_sheet OUT.png [ZOOM]\n");
        return 2;
    }
    const int zoom = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;

    auto start = std::chrono::steady_clock::now();
    int width = 0;
    int height = 0;
    const bool ok = cdtInit(width, height);
    std::printf("cdtInit: %s %d x %d in %.3f ms\n", ok ? "ok" : "FAILED", width, height, MsSince(start));

    constexpr int gap = 6;
    constexpr int margin = 10;
    const int gridWidth = 13 * (width + gap) - gap;
    const int columnHeight = TwipsToPixels(12 * 260) + height;
    const int sheetWidth = 2 * margin + gridWidth;
    const int sheetHeight = 2 * margin + 4 * (height + gap) + gap + columnHeight;
    QImage sheet(sheetWidth, sheetHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x1F, 0x6B, 0x35));
    QPainter p(&sheet);

    double firstPaints = 0;
    // Every face once, a row a suit: Clubs, Diamonds, Hearts, Spades; Ace..King across.
    // The first face also builds the suit shapes and the lettering (and loads the fonts).
    for (CardIndex card = 0; card < kCardCount; ++card) {
        start = std::chrono::steady_clock::now();
        cdtDraw(p, margin + CardRank(card) * (width + gap), margin + CardSuit(card) * (height + gap), card, 0, 0);
        const double ms = MsSince(start);
        if (card == 0) {
            std::printf("first face (with the artwork): %.3f ms\n", ms);
            start = std::chrono::steady_clock::now();
        } else {
            firstPaints += ms;
        }
    }
    std::printf("first paint of the other 51 faces: %.3f ms\n", firstPaints);

    // The table's played-cards columns: King at the top, 260 twips a row, Clubs Diamonds Spades Hearts.
    const int tableTop = margin + 4 * (height + gap) + gap;
    const int columnSuits[4] = {0, 1, 3, 2};
    start = std::chrono::steady_clock::now();
    for (int column = 0; column < 4; ++column) {
        for (int rank = 12; rank >= 0; --rank) {
            const CardIndex card = rank * 4 + columnSuits[column];
            cdtDraw(p, margin + column * (width + 12), tableTop + TwipsToPixels((12 - rank) * 260), card, 0, 0);
        }
    }
    // The user's hand: 13 cards 360 twips apart.
    const int handLeft = margin + 4 * (width + 12) + 20;
    const int handTop = tableTop + 40;
    const CardIndex hand[13] = {0, 2, 9, 14, 19, 26, 28, 34, 36, 38, 41, 46, 51};
    for (int i = 0; i < 13; ++i) {
        cdtDraw(p, handLeft + TwipsToPixels(i * 360), handTop, hand[i], 0, 0);
    }
    std::printf("cached paint of 65 faces: %.3f ms\n", MsSince(start));
    p.end();
    cdtTerm();

    if (zoom > 1) {
        sheet = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "card_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
