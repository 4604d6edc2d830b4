// The keyboard with no dead end: every control of every window is reached by Tab, and where the
// keyboard is shows plainly: a focused button on the table or in a window, and the speed window's
// scroll bar, carry a thick ring in one strong colour; without the focus they look as they did.

#include "tests/shell/MainWindowFixture.h"
#include "dialogs/FAnimate.h"
#include "platform/CardLibrary.h"
#include "shell/FocusRing.h"
#include "table/SevensTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

class KeyboardFocusTest : public QObject {
    Q_OBJECT
private:
    MainWindowFixture f;

    // The controls of the window a player works with the mouse that Tab never reaches.
    static QStringList OutOfReach(QWidget& window)
    {
        QStringList out;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(control);
            const bool works = qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSlider*>(control) ||
                               qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                               qobject_cast<QAbstractItemView*>(control) ||
                               (label && label->text().contains(QStringLiteral("href")));
            // A list's own scroll bars follow its current row; a box's editor is reached through it.
            const bool part = qobject_cast<QAbstractScrollArea*>(control->parentWidget() ? control->parentWidget()->parentWidget() : nullptr) ||
                              control->focusProxy() || qobject_cast<QComboBox*>(control->parentWidget());
            if (works && !part && control->isVisibleTo(&window) && control->isEnabled() &&
                !(control->focusPolicy() & Qt::TabFocus))
                out << (control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                        : control->objectName());
        }
        return out;
    }
    // The control as it shows, focused or not; its window is made active first, as a player's is.
    static QImage Shown(QWidget& control, bool focused)
    {
        QWidget* window = control.window();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return {};
        if (focused)
            control.setFocus(Qt::TabFocusReason);
        else
            control.clearFocus();
        if (control.hasFocus() != focused)
            return {};
        return control.grab().toImage();
    }

    // Which of the points in the middle of each side, `depth` pixels inside, carry the ring colour.
    static int RingPoints(const QImage& image, int depth)
    {
        const QRect r = image.rect();
        const QPoint points[] = {{r.center().x(), r.top() + depth},
                                 {r.center().x(), r.bottom() - depth},
                                 {r.left() + depth, r.center().y()},
                                 {r.right() - depth, r.center().y()}};
        int count = 0;
        for (const QPoint& p : points)
            count += image.pixelColor(p) == FocusRingStyle::kRingColour ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        int w = 0, h = 0;
        QVERIFY(cdtInit(w, h));
        ShowKeyboardFocusClearly();
    }

    void everyControlIsReachedByTab()
    {
        QVERIFY(f.openFresh());
        f.showAndChoose(QStringLiteral("Ann"));
        QVERIFY2(OutOfReach(*f.window).isEmpty(), qPrintable(OutOfReach(*f.window).join(", ")));
        const char* const entries[] = {"mnuSendScore", "mnuTopTen", "mnuUser0", "mnuUser1", "mnuWinnings",
                                       "mnuHelp2",     "mnuAbout",  "mnuDistribute"};
        for (const char* entry : entries) {
            QStringList out{QStringLiteral("<no window>")};
            WhenModalOpens([&](QWidget* dialog) {
                out = OutOfReach(*dialog);
                dialog->close();
            });
            f.action(entry)->trigger();
            QVERIFY2(out.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(entry, out.join(", "))));
        }
        // The speed window stays open beside the table.
        f.action("mnuAnim")->trigger();
        auto* speed = f.window->findChild<FAnimate*>();
        QVERIFY(speed != nullptr);
        QCOMPARE(OutOfReach(*speed), QStringList());
        speed->close();
        f.window.reset();
    }

    void focusedControlsCarryAThickRing_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("Pay Pot on the table") << "cmdUser";
        QTest::newRow("More Games on the table") << "cmdWantMore";
        QTest::newRow("a window's button") << "cmdAnim1";
        QTest::newRow("the speed bar") << "scrAnim";
    }

    void focusedControlsCarryAThickRing()
    {
        QFETCH(QString, which);
        SevensTable table;
        MGlobal global;
        QPointer<FAnimate> speed = new FAnimate(global);
        QWidget* control = which == "cmdUser"       ? static_cast<QWidget*>(table.cmdUser())
                           : which == "cmdWantMore" ? static_cast<QWidget*>(table.cmdWantMore())
                                                    : speed->findChild<QWidget*>(which);
        QVERIFY(control != nullptr);

        const QImage plain = Shown(*control, false);
        const QImage focused = Shown(*control, true);
        QVERIFY(!plain.isNull() && !focused.isNull());
        for (int depth = 0; depth < FocusRingStyle::kRingWidth; ++depth) {
            QCOMPARE(RingPoints(focused, depth), 4);
            QCOMPARE(RingPoints(plain, depth), 0);
        }
        // Inside the ring the control is drawn as before.
        const int in = FocusRingStyle::kRingWidth + 2;
        const QRect inner = focused.rect().adjusted(in, in, -in, -in);
        if (which != "scrAnim") // the bar's thumb and arrows show their own focus
            QCOMPARE(focused.copy(inner), plain.copy(inner));
        delete speed;
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "KeyboardFocus_test.moc"
