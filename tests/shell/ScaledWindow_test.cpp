// The main window at other sizes: a click where a card of the hand shows at the table's scale
// plays that card, and the window's size and full screen are kept for the next start while the
// settings file keeps its eight lines.

#include "tests/shell/MainWindowFixture.h"
#include "shell/Preferences.h"
#include "table/SevensTable.h"
#include "table/TableScale.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class ScaledWindowTest : public QObject {
    Q_OBJECT
private:
    // The preferences this test writes stay in its own folder.
    QTemporaryDir config;
    MainWindowFixture f;

    // Makes the table `factor` times its design size.
    void ScaleTable(double factor)
    {
        const QSize table = TableScale::kDesignSize * factor;
        f.window->resize(table + (f.window->size() - f.window->Table().size()));
        QTRY_COMPARE(f.window->Table().size(), table);
    }

    // The middle of the visible strip of card `position` of the user's hand, on the table.
    QPoint CardPoint(int position) const
    {
        const GameState& s = f.window->Game().State();
        const QPointF design((s.miHandX + position * s.miCardSpacing + s.miCardSpacing / 2) / 15.0,
                             (s.miHandY + 700) / 15.0);
        return f.window->Table().Scale().DesignToTable().map(design).toPoint();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void init() { QVERIFY(f.openFresh()); }

    void cleanup() { f.window.reset(); }

    void clickOnACardAtItsScaledPlacePlaysIt_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    void clickOnACardAtItsScaledPlacePlaysIt()
    {
        QFETCH(double, factor);
        // The user holds every Heart: the Seven is the seventh card of the hand.
        f.arrangeDeals({0, 1, 3, 2});
        f.showAndChoose(QStringLiteral("Ann"));
        ScaleTable(factor);
        const GameState& s = f.window->Game().State();
        QCOMPARE(s.mvUserHand[6], 26);
        QTest::mouseClick(&f.window->Table(), Qt::LeftButton, {}, CardPoint(6));
        QVERIFY(s.mPlayed.Has(26));
        QCOMPARE(f.window->Table().Seat(kUserSeat).lblCardNo()->text(), QStringLiteral("7"));
        // Beside the last card of the hand nothing is played.
        const int handEnd = f.window->Table().Scale().DesignToTable().map(
            QPointF((s.miHandX + 11 * s.miCardSpacing + 1065) / 15.0 + 3, 0)).toPoint().x();
        const std::size_t held = s.mvUserHand.size();
        QTest::mouseClick(&f.window->Table(), Qt::LeftButton, {}, QPoint(handEnd, CardPoint(0).y()));
        QCOMPARE(s.mvUserHand.size(), held);
    }

    void sizeAndFullScreenAreKeptForTheNextStart()
    {
        f.window->resize(900, 700);
        f.window->close();
        QVERIFY(!LoadPreferences().fullScreen);
        QVERIFY(f.open());
        QCOMPARE(f.window->size(), QSize(900, 700));
        QVERIFY(!f.window->isFullScreen());

        // F11 goes full screen; the size kept is still the window's own.
        f.window->show();
        f.window->findChild<QAction*>(QStringLiteral("actFullScreen"))->trigger();
        QVERIFY(f.window->isFullScreen());
        f.window->close();
        QVERIFY(LoadPreferences().fullScreen);
        QVERIFY(f.open());
        QVERIFY(f.window->isFullScreen());
        f.window->findChild<QAction*>(QStringLiteral("actFullScreen"))->trigger();
        QVERIFY(!f.window->isFullScreen());
        QCOMPARE(f.window->normalGeometry().size(), QSize(900, 700));

        // The settings file holds its eight lines and nothing of the window's.
        f.window->close();
        QFile ini(f.path(QStringLiteral("sevens.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll().count('\n'), 8);
    }
};

QTEST_MAIN(ScaledWindowTest)
#include "ScaledWindow_test.moc"
