// The rule hint: the lines, the window width and the button place for every code, and the keys
// that close it.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/FMessage.h"
#include "engine/MGlobal.h"
#include "platform/Twips.h"
#include "tests/support/WidgetTestSupport.h"

namespace {

// The window widths of the hints are outer widths; the frame of the design takes 120 twips.
int ClientWidthFor(int windowTwips) { return TwipsToPixels(windowTwips - 120); }

} // namespace

class FMessageTest : public QObject {
    Q_OBJECT

private slots:
    void linesAndWidthPerCode_data();
    void linesAndWidthPerCode();
    void fixedDesign();
    void keysClose_data();
    void keysClose();
};

void FMessageTest::linesAndWidthPerCode_data()
{
    QTest::addColumn<QString>("previousCode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<int>("windowTwips");
    QTest::addColumn<int>("buttonLeftTwips");

    QTest::newRow("NOCARD") << "" << "NOCARD" << "" << "You do not have any cards"
                            << "to play, so pay the pot!" << 3180 << 960;
    QTest::newRow("WRONGCRD") << "" << "WRONGCRD" << "" << "You cannot play this card!" << "" << 3180 << 960;
    // Each showing is a fresh window: nothing of the previous hint survives.
    QTest::newRow("WRONGCRD after MUSTPLAY") << "MUSTPLAY" << "WRONGCRD" << "" << "You cannot play this card!"
                                             << "" << 3180 << 960;
    QTest::newRow("MUSTPLAY") << "" << "MUSTPLAY" << "" << "You MUST play the" << "Seven of Hearts!" << 2820
                              << 720;
    QTest::newRow("CANPLAY1") << "" << "CANPLAY1" << "Eight of Hearts" << "You can play the"
                              << "Eight of Hearts!" << 2820 << 720;
    QTest::newRow("CANPLAY2") << "" << "CANPLAY2" << "" << "You have several" << "cards you can play!" << 2820
                              << 720;
    QTest::newRow("unknown code") << "" << "HELLO" << "" << "You cannot play this card! " << "" << 2820 << 720;
    QTest::newRow("codes are case-sensitive") << "" << "nocard" << "" << "You cannot play this card! " << ""
                                              << 2820 << 720;
}

void FMessageTest::linesAndWidthPerCode()
{
    QFETCH(QString, previousCode);
    QFETCH(QString, code);
    QFETCH(QString, card);
    QFETCH(QString, line0);
    QFETCH(QString, line1);
    QFETCH(int, windowTwips);
    QFETCH(int, buttonLeftTwips);

    MGlobal global;
    if (!previousCode.isEmpty()) {
        global.gsMessageCode = previousCode.toStdString();
        FMessage previous(global);
    }
    global.gsMessageCode = code.toStdString();
    global.gsPlayableCard = card.toStdString();
    FMessage dialog(global);

    QCOMPARE(dialog.findChild<QLabel*>("lblMessage0")->text(), line0);
    QCOMPARE(dialog.findChild<QLabel*>("lblMessage1")->text(), line1);
    QCOMPARE(dialog.width(), ClientWidthFor(windowTwips));
    QCOMPARE(dialog.findChild<QPushButton*>("cmdMessage")->x(), TwipsToPixels(buttonLeftTwips));
}

void FMessageTest::fixedDesign()
{
    MGlobal global;
    global.gsMessageCode = "NOCARD";
    FMessage dialog(global);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("MOX BIL! Sevens"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.height(), TwipsToPixels(1515));
    auto* button = dialog.findChild<QPushButton*>("cmdMessage");
    QCOMPARE(button->text(), QStringLiteral("&OK"));
    QCOMPARE(button->geometry(), QRect(64, 67, 81, 25));
    QCOMPARE(dialog.findChild<QLabel*>("lblMessage1")->geometry(), QRect(64, 38, 131, 13));
    auto* picture = dialog.findChild<QLabel*>("imgMessage");
    QCOMPARE(picture->geometry(), QRect(16, 16, 32, 32));
    // The warning sign comes from the program's resources.
    QCOMPARE(picture->pixmap().size(), QSize(32, 32));
}

void FMessageTest::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void FMessageTest::keysClose()
{
    QFETCH(int, key);
    QFETCH(int, result);

    MGlobal global;
    global.gsMessageCode = "CANPLAY2";
    FMessage dialog(global);

    bool closedByKey = false;
    WhenModal([&](QWidget* modal) {
        QCOMPARE(modal, &dialog);
        QTest::keyClick(modal, Qt::Key(key));
        closedByKey = !dialog.isVisible();
        // Never leave the test hanging on a dialog the key failed to close.
        if (dialog.isVisible())
            dialog.done(-1);
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(closedByKey);
}

QTEST_MAIN(FMessageTest)
#include "FMessage_test.moc"
