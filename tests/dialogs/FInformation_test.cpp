// The upgrade offer's timers and sound, and the small information windows.

#include <QPushButton>
#include <QTest>

#include "dialogs/FInformation.h"
#include "dialogs/MakerInfo.h"
#include "tests/support/WidgetTestSupport.h"

class FInformationTest : public QObject {
    Q_OBJECT

private slots:
    void wantMoreWaitsForItsSound_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sound off") << false;
        QTest::newRow("sound on") << true;
    }

    void wantMoreWaitsForItsSound()
    {
        QFETCH(bool, soundOn);
        MGlobal g;
        g.gbSoundOn = soundOn;
        QStringList played;
        FWantMore dialog(g, [&](const std::string& cue) { played << QString::fromStdString(cue); });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Want More?..."));
        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("cmdWantMore"));
        dialog.show();
        // With sound on, "&Close" (and Escape) wait for the first tick of their timer.
        QCOMPARE(close->isEnabled(), !soundOn);
        if (soundOn) {
            dialog.reject();
            QVERIFY(dialog.isVisible());
        }
        QTRY_VERIFY(close->isEnabled());
        // The cue goes out once, whatever the sound switch: the player silences it there.
        QTRY_COMPARE(played, QStringList{"WANTMORE"});
        close->click();
        QVERIFY(!dialog.isVisible());
    }

    void informationWindows()
    {
        FAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About MOX BIL! Sevens..."));
        QCOMPARE(LabelText(about, "lblAbout0"), QStringLiteral("MOX BIL! SEVENS"));
        QCOMPARE(LabelText(about, "lblAbout4"), QStringLiteral("Fennick Software"));

        FContact contact;
        QCOMPARE(contact.windowTitle(), QStringLiteral("Contacting Fennick Software"));
        QCOMPARE(LabelText(contact, "lblContact0") + LabelText(contact, "lblContact1"),
                 QStringLiteral("You can always contact us.  We welcome your your comments and suggestions."));

        FDistribute distribute;
        QCOMPARE(distribute.windowTitle(), QStringLiteral("Distributing MOX BIL! Sevens"));
        QCOMPARE(LabelText(distribute, "lblDistribute0"), QString::fromLatin1(maker::kWebPage));
    }
};

QTEST_MAIN(FInformationTest)
#include "FInformation_test.moc"
