// The table widget as a player sees it: where its parts lie, its two drawing layers, the slides.

#include "platform/CardLibrary.h"
#include "platform/Twips.h"
#include "table/SevensTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

class SevensTableTest : public QObject {
    Q_OBJECT
private:
    static QImage Grab(SevensTable& table) { return table.grab().toImage(); }
    static bool SameArea(const QImage& a, const QImage& b, QRect area) { return a.copy(area) == b.copy(area); }

private slots:
    void initTestCase()
    {
        int w = 0, h = 0;
        QVERIFY(cdtInit(w, h));
    }

    void layoutInPixels()
    {
        SevensTable table;
        QCOMPARE(table.size(), QSize(642, 446));
        // Seat 0 bottom left, 1 top left, 2 top right, 3 (the user) bottom right.
        QCOMPARE(table.Seat(0).lblAmt()->geometry(), QRect(40, 360, 57, 30));
        QCOMPARE(table.Seat(1).lblCardsLeft()->geometry(), QRect(56, 120, 41, 30));
        QCOMPARE(table.Seat(2).lblCardNo()->geometry(), QRect(565, 40, 33, 30));
        QCOMPARE(table.Seat(3).lblPlayer()->geometry(), QRect(528, 290, 105, 25));
        QCOMPARE(table.lblPot()->geometry(), QRect(8, 208, 81, 30));
        QCOMPARE(table.cmdUser()->geometry(), QRect(528, 217, 105, 56));
        QCOMPARE(table.cmdWantMore()->geometry(), QRect(528, 168, 105, 41));
        QCOMPARE(table.Seat(0).lblAmt()->text(), QStringLiteral("200"));
        QCOMPARE(table.Seat(0).lblCardsLeft()->text(), QStringLiteral("13"));
    }

    void panelsFollowThePlays()
    {
        SevensTable table;
        table.show();
        SeatPanel& seat = table.Seat(2);
        seat.SetCardsLeft(12);
        seat.ShowLastPlay(40); // the Jack of Clubs
        QCOMPARE(seat.lblCardNo()->text(), QStringLiteral("J"));
        QVERIFY(!seat.imgSuit()->pixmap().isNull());
        QVERIFY(seat.imgSad()->isHidden());
        seat.ShowPaidPot();
        QVERIFY(seat.imgSad()->isVisible());
        QVERIFY(seat.lblCardNo()->isHidden());
        QVERIFY(seat.imgSuit()->pixmap().isNull());
        seat.Reset();
        QVERIFY(seat.lblCardNo()->isVisible());
        QVERIFY(seat.lblCardNo()->text().isEmpty());
        QVERIFY(seat.imgSad()->isHidden());
        table.SetPot(25);
        QCOMPARE(table.lblPot()->text(), QStringLiteral("$25"));
    }

    // A seat's last suit in the deck's colours: the four-colour deck recolours the Clubs and
    // Diamonds icons at once, also the one already showing, and leaves Hearts and Spades alone.
    void seatSuitInFourColours_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QColor>("two");
        QTest::addColumn<QColor>("four");
        QTest::newRow("Clubs") << 0 << QColor(Qt::black) << QColor(0, 128, 0);
        QTest::newRow("Diamonds") << 1 << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("Hearts") << 2 << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("Spades") << 3 << QColor(Qt::black) << QColor(Qt::black);
    }
    void seatSuitInFourColours()
    {
        QFETCH(int, card);
        QFETCH(QColor, two);
        QFETCH(QColor, four);
        SevensTable table;
        SeatPanel& seat = table.Seat(1);
        const auto middle = [&] { return QColor(seat.imgSuit()->pixmap().toImage().pixel(16, 16)); };

        seat.ShowLastPlay(static_cast<CardIndex>(card));
        QCOMPARE(middle(), two);
        seat.SetFourColours(true);
        QCOMPARE(middle(), four);
        seat.ShowLastPlay(static_cast<CardIndex>(card + 4)); // the Two of the suit
        QCOMPARE(middle(), four);
        seat.SetFourColours(false);
        QCOMPARE(middle(), two);
        // After a paid pot no suit shows, whatever the colours.
        seat.ShowPaidPot();
        seat.SetFourColours(true);
        QVERIFY(seat.imgSuit()->pixmap().isNull());
    }

    void seatNoteShowsUnderThePointer()
    {
        SevensTable table;
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.Seat(kUserSeat).SetToolTip(QStringLiteral("Skill Level: Hard"));
        const auto pointAt = [&](QPoint at) {
            QHelpEvent help(QEvent::ToolTip, at, table.mapToGlobal(at));
            QApplication::sendEvent(&table, &help);
        };
        pointAt(QPoint(575, 375)); // on the user's money box, inside the panel's frame
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Skill Level: Hard"));
        pointAt(QPoint(60, 60)); // the top seat has no note
        QTRY_VERIFY(!QToolTip::isVisible());
        pointAt(QPoint(300, 200)); // nor has the middle of the table
        QVERIFY(!QToolTip::isVisible());
    }

    void playedCardLandsInItsColumn()
    {
        SevensTable table;
        const QImage before = Grab(table);
        table.DrawCardsPlayed({3}); // the Ace of Spades: twips (5040, 3120), pixel (336, 208)
        const QImage after = Grab(table);
        QVERIFY(!SameArea(before, after, QRect(336, 208, kCardWidth, kCardHeight)));
        QVERIFY(SameArea(before, after, QRect(0, 0, 336, 208)));
        QVERIFY(SameArea(before, after, QRect(336 + kCardWidth, 208, 40, kCardHeight)));
    }

    void directDrawingIsWipedByTheNextClear()
    {
        SevensTable table;
        const QImage clean = Grab(table);
        table.DrawCardsPlayed({26});
        const QImage retained = Grab(table);
        table.SetPersistentDrawing(false);
        table.PlayFromSeat(kLeftSeat, 30, 0); // the streak of a slide from the left
        const QImage streak = Grab(table);
        QVERIFY(!SameArea(retained, streak, QRect(0, 86, 200, 20)));
        // A repaint keeps both layers until the table is cleared.
        table.repaint();
        QCOMPARE(Grab(table), streak);
        table.SetPersistentDrawing(true);
        table.ClearTable();
        QCOMPARE(Grab(table), clean);
    }

    void slidesArePacedByTimeAndThePauseWaits()
    {
        SevensTable table;
        table.show();
        QElapsedTimer clock;
        clock.start();
        table.PlayFromSeat(kLeftSeat, 26, 0);
        QVERIFY(clock.elapsed() < 100);

        clock.restart();
        table.PlayFromSeat(kLeftSeat, 26, 40); // to the Hearts column: about a third of a second
        const auto normal = clock.elapsed();
        QVERIFY2(normal >= 300 && normal < 1000, qPrintable(QString::number(normal)));

        clock.restart();
        table.Pause(100);
        QVERIFY(clock.elapsed() >= 95);
    }

    void abandonedWaitsEndAtOnce()
    {
        SevensTable table;
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(50, &table, [&] { table.AbandonWaits(); });
        table.PlayFromSeat(kLeftSeat, 26, 80);
        QVERIFY(clock.elapsed() < 500);
    }

    void clearingTheTableEndsASlideInProgress()
    {
        // A new deal that starts during a slide (a new game from the menu) clears the table; the
        // old slide stops at once and draws nothing more on the new deal's table.
        SevensTable table;
        table.SetPersistentDrawing(false);
        QImage afterClear;
        QTimer::singleShot(60, &table, [&] {
            table.ClearTable();
            afterClear = Grab(table);
        });
        QElapsedTimer clock;
        clock.start();
        table.PlayFromSeat(kLeftSeat, 26, 80);
        QVERIFY(clock.elapsed() < 500);
        QTest::qWait(50);
        QCOMPARE(Grab(table), afterClear);
    }

    void clicksReportTwips()
    {
        SevensTable table;
        table.show();
        QSignalSpy pressed(&table, &SevensTable::tableMousePressed);
        QSignalSpy clicked(&table, &SevensTable::tableClicked);
        QTest::mouseClick(&table, Qt::LeftButton, {}, QPoint(200, 400));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toDouble(), 3000.0);
        QCOMPARE(pressed.at(0).at(1).toDouble(), 6000.0);
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(SevensTableTest)
#include "SevensTable_test.moc"
