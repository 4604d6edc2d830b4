// The animation speed dialog: the bar's value against glAnimSpeed, and its two buttons.

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "dialogs/FAnimate.h"
#include "engine/MGlobal.h"

namespace {

// The dialog deletes itself when closed; this waits for that to happen.
bool Deleted(const QPointer<FAnimate>& dialog)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.isNull();
}

} // namespace

class FAnimateTest : public QObject {
    Q_OBJECT

private slots:
    void shownValue_data();
    void shownValue();
    void rightwardsIsFaster();
    void okStoresThousands();
    void resetThenCloseByFrameChangesNothing();
    void keysReachTheBarAndChooseTheSpeed();
};

void FAnimateTest::shownValue_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("value");
    QTest::newRow("thousands dropped") << 41999 << 41;
    QTest::newRow("slowest") << 80000 << 80;
    QTest::newRow("fastest") << 0 << 0;
    QTest::newRow("above the bar") << 95000 << 80;
    QTest::newRow("below the bar") << -3000 << 0;
}

void FAnimateTest::shownValue()
{
    QFETCH(int, speed);
    QFETCH(int, value);

    MGlobal global;
    global.glAnimSpeed = speed;
    QPointer<FAnimate> dialog = new FAnimate(global);
    QCOMPARE(dialog->Value(), value);
    // Slowest sits at the bar's left end, fastest at its right end.
    auto* bar = dialog->findChild<QScrollBar*>("scrAnim");
    if (value == 80)
        QCOMPARE(bar->value(), bar->minimum());
    if (value == 0)
        QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(global.glAnimSpeed, speed);
    delete dialog;
}

void FAnimateTest::rightwardsIsFaster()
{
    MGlobal global;
    global.glAnimSpeed = 40000;
    QPointer<FAnimate> dialog = new FAnimate(global);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Animation Speed"));
    QVERIFY(!dialog->isModal());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    auto* bar = dialog->findChild<QScrollBar*>("scrAnim");
    // The arrows at the two ends of the bar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    QCOMPARE(dialog->Value(), 39);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(4, bar->height() / 2));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(4, bar->height() / 2));
    QCOMPARE(dialog->Value(), 41);
    QCOMPARE(global.glAnimSpeed, 40000);
    dialog->close();
    QVERIFY(Deleted(dialog));
}

void FAnimateTest::okStoresThousands()
{
    MGlobal global;
    global.glAnimSpeed = 41999;
    QPointer<FAnimate> dialog = new FAnimate(global);
    dialog->show();
    dialog->findChild<QPushButton*>("cmdAnim1")->click();
    QCOMPARE(global.glAnimSpeed, 41000);
    QVERIFY(Deleted(dialog));
}

void FAnimateTest::resetThenCloseByFrameChangesNothing()
{
    MGlobal global;
    global.glAnimSpeed = 41999;
    QPointer<FAnimate> dialog = new FAnimate(global);
    dialog->show();
    auto* reset = dialog->findChild<QPushButton*>("cmdAnim0");
    QCOMPARE(reset->text(), QStringLiteral("&Reset"));
    reset->click();
    QCOMPARE(dialog->Value(), 40);
    QVERIFY(dialog->isVisible());
    QCOMPARE(global.glAnimSpeed, 41999);

    dialog->close();
    QCOMPARE(global.glAnimSpeed, 41999);
    QVERIFY(Deleted(dialog));
}

void FAnimateTest::keysReachTheBarAndChooseTheSpeed()
{
    MGlobal global;
    global.glAnimSpeed = 40000;
    QPointer<FAnimate> dialog = new FAnimate(global);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* bar = dialog->findChild<QScrollBar*>("scrAnim");
    auto* reset = dialog->findChild<QPushButton*>("cmdAnim0");
    auto* ok = dialog->findChild<QPushButton*>("cmdAnim1");

    // Tab goes round all three controls, the bar among them.
    QList<QWidget*> visited;
    for (int i = 0; i < 3; ++i) {
        visited << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), visited.first());
    QVERIFY(visited.contains(bar));
    QVERIFY(visited.contains(reset));
    QVERIFY(visited.contains(ok));
    while (QApplication::focusWidget() != bar)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // Rightwards is faster, as with the mouse; the ends are a key away.
    struct Step {
        Qt::Key key;
        int value;
    };
    for (const Step& step : {Step{Qt::Key_Right, 39}, Step{Qt::Key_Left, 40}, Step{Qt::Key_Left, 41},
                             Step{Qt::Key_End, 0}, Step{Qt::Key_Home, 80}, Step{Qt::Key_PageDown, 70}}) {
        QTest::keyClick(bar, step.key);
        QCOMPARE(dialog->Value(), step.value);
    }
    QCOMPARE(global.glAnimSpeed, 40000);
    // Enter on the bar is the default button's: the chosen speed is stored.
    QTest::keyClick(bar, Qt::Key_Return);
    QCOMPARE(global.glAnimSpeed, 70000);
    QVERIFY(Deleted(dialog));
}

QTEST_MAIN(FAnimateTest)
#include "FAnimate_test.moc"
