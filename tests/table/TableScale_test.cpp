// The table at larger sizes: every part grows by the one scale and keeps its place in proportion,
// the table sits in the middle of a window of another shape, the mouse reports design twips, and
// the cards are painted at the screen's resolution rather than stretched.

#include "platform/CardLibrary.h"
#include "table/SevensTable.h"
#include "table/ShapeWidget.h"
#include "table/TableLayout.h"
#include "table/TableScale.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <cmath>

class TableScaleTest : public QObject {
    Q_OBJECT
private:
    // Every placed part of the table with its design rectangle (the rectangle at scale 1).
    static std::vector<std::pair<QWidget*, QRect>> Parts(SevensTable& table)
    {
        std::vector<std::pair<QWidget*, QRect>> parts;
        for (QWidget* part : {static_cast<QWidget*>(table.lblPot()), static_cast<QWidget*>(table.cmdUser()),
                              static_cast<QWidget*>(table.cmdWantMore())}) {
            parts.emplace_back(part, part->geometry());
        }
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
            SeatPanel& panel = table.Seat(seat);
            for (QWidget* part : {static_cast<QWidget*>(panel.lblPlayer()), static_cast<QWidget*>(panel.lblAmt()),
                                  static_cast<QWidget*>(panel.lblCardsLeft()), static_cast<QWidget*>(panel.imgSuit()),
                                  static_cast<QWidget*>(panel.shpPlayer())}) {
                parts.emplace_back(part, part->geometry());
            }
        }
        return parts;
    }

    // The design rectangle at `factor`, moved by `offset`; each edge within a pixel.
    static bool Near(const QRect& actual, const QRect& design, double factor, QPoint offset)
    {
        const auto near = [](int a, double b) { return std::abs(a - b) <= 1.0; };
        return near(actual.left(), design.left() * factor + offset.x()) &&
               near(actual.top(), design.top() * factor + offset.y()) &&
               near(actual.width(), design.width() * factor) && near(actual.height(), design.height() * factor);
    }

private slots:
    void initTestCase()
    {
        int w = 0, h = 0;
        QVERIFY(cdtInit(w, h));
    }

    void partsGrowInProportion_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("1.5") << QSize(963, 669) << 1.5 << QPoint(0, 0);
        QTest::newRow("2") << QSize(1284, 892) << 2.0 << QPoint(0, 0);
        // A wider window: the height sets the scale and the table sits in the middle.
        QTest::newRow("2, wide") << QSize(1484, 892) << 2.0 << QPoint(100, 0);
        QTest::newRow("1.5, tall") << QSize(963, 769) << 1.5 << QPoint(0, 50);
    }

    void partsGrowInProportion()
    {
        QFETCH(QSize, size);
        QFETCH(double, factor);
        QFETCH(QPoint, offset);
        SevensTable table;
        const auto design = Parts(table);
        const double designPoints = table.lblPot()->font().pointSizeF();
        table.resize(size);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        QCOMPARE(table.Scale().Factor(), factor);
        QCOMPARE(table.Scale().Offset(), offset);
        for (const auto& [part, rect] : design) {
            QVERIFY2(Near(part->geometry(), rect, factor, offset),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5").arg(part->metaObject()->className())
                                    .arg(part->x()).arg(part->y()).arg(part->width()).arg(part->height())));
        }
        QCOMPARE(table.lblPot()->font().pointSizeF(), designPoints * factor);
    }

    void clicksReportDesignTwips_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("2") << QSize(1284, 892) << QPoint(400, 800);
        QTest::newRow("2, wide") << QSize(1484, 892) << QPoint(500, 800);
    }

    void clicksReportDesignTwips()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        SevensTable table;
        table.resize(size);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy pressed(&table, &SevensTable::tableMousePressed);
        QTest::mouseClick(&table, Qt::LeftButton, {}, at);
        QCOMPARE(pressed.count(), 1);
        // The same spot as (200, 400) at the design size.
        QCOMPARE(pressed.at(0).at(0).toDouble(), 3000.0);
        QCOMPARE(pressed.at(0).at(1).toDouble(), 6000.0);
    }

    void cardsArePaintedAtTheTablesResolution_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("2") << QSize(1284, 892);
        QTest::newRow("about 1.3") << QSize(835, 580);
    }

    void cardsArePaintedAtTheTablesResolution()
    {
        QFETCH(QSize, size);
        SevensTable table;
        table.resize(size);
        table.DrawCardsPlayed({3}); // the Ace of Spades: design pixel (336, 208)
        const QImage drawn = table.grab().toImage();
        const double factor = table.Scale().Factor();

        // The face painted directly at the table's scale: the table's copy is the same pixels, not
        // a face of another size stretched.
        QImage face(static_cast<int>(std::lround(kCardWidth * factor)), static_cast<int>(std::lround(kCardHeight * factor)),
                    QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(factor);
        face.fill(Qt::white);
        {
            QPainter p(&face);
            cdtDraw(p, 0, 0, 3, kCardModeFace, 0);
        }
        face.setDevicePixelRatio(1);
        const QPoint at(static_cast<int>(std::lround(336 * factor)), static_cast<int>(std::lround(208 * factor)));
        const QRect inside = face.rect().adjusted(8, 8, -8, -8);
        QCOMPARE(drawn.copy(inside.translated(at)).convertToFormat(QImage::Format_RGB32),
                 face.copy(inside).convertToFormat(QImage::Format_RGB32));
    }

    // The sizes the two tests below look at the table in.
    static void Sizes()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1") << TableScale::kDesignSize;
        QTest::newRow("about 1.3") << QSize(835, 580);
        QTest::newRow("1.5") << QSize(963, 669);
        QTest::newRow("2, wide") << QSize(1484, 892);
    }

    // The keyboard's frame encloses what the player sees of its card, one corner index: the strip
    // its right-hand neighbour leaves showing, the whole card at the end of the hand.
    void keyboardFrameOutlinesTheShownStrip_data() { Sizes(); }
    void keyboardFrameOutlinesTheShownStrip()
    {
        QFETCH(QSize, size);
        SevensTable table;
        table.resize(size);
        CardList hand;
        for (CardIndex card = 2; card < 52; card += 4)
            hand.push_back(card); // every Heart
        table.DrawUserHand(hand, 2120, 5100, 360);
        const QImage plain = table.grab().toImage();
        for (int position : {0, 5, 12}) {
            table.SetHandHighlight(position);
            const QImage framed = table.grab().toImage();
            // Where the frame's own colour came: the cards' pictures aside.
            QRect frame;
            for (int y = 0; y < framed.height(); ++y)
                for (int x = 0; x < framed.width(); ++x)
                    if (framed.pixel(x, y) != plain.pixel(x, y) && framed.pixelColor(x, y) == QColor(0, 90, 220))
                        frame |= QRect(x, y, 1, 1);
            const QRect card = table.HandCardRect(position);
            const QRect shown = table.HandCardShownRect(position);
            QCOMPARE(frame, shown);
            QCOMPARE(shown.topLeft(), card.topLeft());
            QCOMPARE(shown.height(), card.height());
            if (position == 12)
                QCOMPARE(shown, card);
            else
                QCOMPARE(shown.right() + 1, table.HandCardRect(position + 1).left());
        }
    }

    // A name that passes the player dialog, 12 characters of any letters, shows whole in its seat
    // at every size of the table.
    void namesShowWholeAtEveryScale_data() { Sizes(); }
    void namesShowWholeAtEveryScale()
    {
        QFETCH(QSize, size);
        SevensTable table;
        table.resize(size);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QString names[] = {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("WWWWWWWWWWWW"),
                                 QStringLiteral("MMMMMMMMMMMM"), QStringLiteral("Ann")};
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
            for (const QString& name : names) {
                table.Seat(seat).SetName(name);
                const QLabel& label = *table.Seat(seat).lblPlayer();
                const QFontMetrics metrics(label.font());
                const QRect text = metrics.boundingRect(label.contentsRect(), static_cast<int>(label.alignment()), name);
                QVERIFY2(label.contentsRect().contains(text),
                         qPrintable(QStringLiteral("%1 in seat %2: %3 wide in %4").arg(name).arg(seat)
                                        .arg(text.width()).arg(label.contentsRect().width())));
                // The marker's border stays clear of the name.
                const QRect marker = table.Seat(seat).shpPlayer()->geometry();
                QVERIFY(marker.contains(text.translated(label.pos())));
            }
        }
        // A short name keeps the layout's size, grown with the table.
        QCOMPARE(table.Seat(0).lblPlayer()->font().pointSizeF(), 12 * table.Scale().Factor());
    }
};

QTEST_MAIN(TableScaleTest)
#include "TableScale_test.moc"
