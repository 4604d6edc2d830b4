// The shared helpers of the game's windows: twips to pixels, placing, fonts, colours.

#include <QFontInfo>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "dialogs/DialogSupport.h"

class DialogSupportTest : public QObject {
    Q_OBJECT

private slots:
    void dialogPlace_data();
    void dialogPlace();
    void placeDialogUsesTheWidgetsScreen();
    void twipsRect();
    void fromVbColor();
    void fontsResolveToInstalledFamilies();
};

void DialogSupportTest::dialogPlace_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<QPoint>("place");

    // 4200 / 2.2 = 1909.09...; a window as wide as the screen sits at the left edge.
    QTest::newRow("a little above the middle") << QSize(9600, 7200) << QSize(9600, 3000) << 2.2
                                               << QPoint(0, 1909);
    QTest::newRow("odd width drops the half") << QSize(1024, 768) << QSize(211, 101) << 2.2
                                              << QPoint(406, 303);
    QTest::newRow("larger than the screen") << QSize(640, 480) << QSize(740, 502) << 2.2 << QPoint(-50, -10);
    QTest::newRow("centred") << QSize(800, 600) << QSize(200, 100) << 2.0 << QPoint(300, 250);
}

void DialogSupportTest::dialogPlace()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(double, divisor);
    QFETCH(QPoint, place);
    QCOMPARE(DialogPlace(screen, window, divisor), place);
}

void DialogSupportTest::placeDialogUsesTheWidgetsScreen()
{
    QWidget window;
    window.setFixedSize(200, 100);
    const QRect area = window.screen()->geometry();

    PlaceDialog(window);
    QCOMPARE(window.pos(), area.topLeft() + DialogPlace(area.size(), QSize(200, 100), 2.2));

    CentreDialog(window);
    QCOMPARE(window.pos(), area.topLeft() + QPoint((area.width() - 200) / 2, (area.height() - 100) / 2));
}

void DialogSupportTest::twipsRect()
{
    QCOMPARE(TwipsRect(240, 240, 480, 480), QRect(16, 16, 32, 32));
    // Each number on its own, to the nearest pixel: 1480 / 15 = 98.7, 1965 / 15 = 131.
    QCOMPARE(TwipsRect(1480, 7, 1965, 8), QRect(99, 0, 131, 1));
}

void DialogSupportTest::fromVbColor()
{
    QCOMPARE(FromVbColor(0xFF0000), QColor(0, 0, 255));
    QCOMPARE(FromVbColor(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(FromVbColor(0x800080), QColor(128, 0, 128));
    QCOMPARE(FromVbColor(0x123456), QColor(0x56, 0x34, 0x12));
}

void DialogSupportTest::fontsResolveToInstalledFamilies()
{
    // The setup script installs both families; a fallback to some other face would change the
    // layout's text widths.
    const QFont sans = SansFont(9.75, true);
    QCOMPARE(sans.pointSizeF(), 9.75);
    QVERIFY(sans.bold());
    QCOMPARE(QFontInfo(sans).family(), QStringLiteral("Liberation Sans"));

    const QFont display = DisplayFont(16);
    QVERIFY(display.bold());
    QCOMPARE(QFontInfo(display).family(), QStringLiteral("DejaVu Sans"));
}

QTEST_MAIN(DialogSupportTest)
#include "DialogSupport_test.moc"
