// The main window as a player uses it: real mouse clicks on the table and the pot button, the
// hints they bring, where it finds its database, the first player dialog and the settings it keeps.

#include "tests/shell/MainWindowFixture.h"
#include "data/UserData.h"
#include "table/SevensTable.h"
#include "tests/data/RecordingMessenger.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class FSevensTest : public QObject {
    Q_OBJECT
private:
    MainWindowFixture f;

    // The middle of the visible strip of card `position` of the user's hand, in pixels.
    QPoint CardPoint(int position) const
    {
        const GameState& s = f.window->Game().State();
        return {(s.miHandX + position * s.miCardSpacing + s.miCardSpacing / 2) / 15, (s.miHandY + 700) / 15};
    }

    QByteArray SavedSettings() const
    {
        QFile ini(f.path(QStringLiteral("sevens.ini")));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }

private slots:
    void init() { QVERIFY(f.openFresh()); }

    void cleanup() { f.window.reset(); }

    void settingsAreReadAtLoad()
    {
        QCOMPARE(f.g.gbSoundOn, false);
        QCOMPARE(f.g.glAnimSpeed, 0);
        QCOMPARE(f.g.gsDBPath, f.g.gsAppPath);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("MOX BIL! SEVENS v2.2 - Level 1 (1st Hand)"));
    }

    void relativeDatabaseFolderIsTheProgramsOwn()
    {
        // The database lies in a folder of the program's; the program starts from elsewhere.
        f.window.reset();
        f.createDatabase(QStringLiteral("data"));
        QFile::remove(f.path(QStringLiteral("MoxBil.mdb")));
        f.writeSettings({.dbPath = "data"});
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        bool boxShown = false;
        WhenModal([&](QWidget* box) {
            boxShown = box != nullptr;
            if (box != nullptr)
                box->close();
        });
        QVERIFY(f.open());
        QCoreApplication::processEvents();
        QVERIFY(!boxShown);
        QCOMPARE(f.g.gsDBPath, std::string("data"));
        // The file is reached through the relative folder: the player list reads it.
        RecordingMessenger messenger;
        GetPlayerData(f.g, messenger);
        QVERIFY(!f.g.gbDBError);
        QVERIFY(messenger.messages.empty());
    }

    void exitAtTheFirstPlayerDialogEndsAndSaves()
    {
        QString secondButton;
        WhenModalOpens([&](QWidget* dialog) {
            auto* exit = dialog->findChild<QPushButton*>(QStringLiteral("cmdUserName1"));
            secondButton = exit->text();
            exit->click();
        });
        f.window->show();
        QTRY_VERIFY(!f.window->isVisible());
        QCOMPARE(secondButton, QStringLiteral("E&xit"));
        QVERIFY(SavedSettings().startsWith("[Options]\r\n"));
    }

    void clickOnALegalCardPlaysIt()
    {
        f.dealUserHearts();
        const GameState& s = f.window->Game().State();
        QVERIFY(s.mbUserTurn);
        QCOMPARE(s.mvUserHand[6], 26);
        QTest::mouseClick(&f.window->Table(), Qt::LeftButton, {}, CardPoint(6));
        // The Seven of Hearts is down, the user's panel shows it, and the seats played on.
        QVERIFY(s.mPlayed.Has(26));
        QCOMPARE(f.window->Table().Seat(kUserSeat).lblCardNo()->text(), QStringLiteral("7"));
        QCOMPARE(f.window->Table().Seat(kUserSeat).lblCardsLeft()->text(), QStringLiteral("12"));
        QVERIFY(s.mbUserTurn);
    }

    void wrongCardAndPotButtonExplainTheRule()
    {
        f.dealUserHearts();
        QString first, second;
        AnswerNextDialog([&](QWidget* dialog) {
            first = LabelText(*dialog, "lblMessage0");
            second = LabelText(*dialog, "lblMessage1");
        });
        QTest::mouseClick(&f.window->Table(), Qt::LeftButton, {}, CardPoint(0));
        QCOMPARE(first, QStringLiteral("You cannot play this card!"));
        QCOMPARE(second, QString());

        AnswerNextDialog([&](QWidget* dialog) {
            first = LabelText(*dialog, "lblMessage0");
            second = LabelText(*dialog, "lblMessage1");
        });
        QTest::mouseClick(f.window->Table().cmdUser(), Qt::LeftButton);
        QCOMPARE(first, QStringLiteral("You MUST play the"));
        QCOMPARE(second, QStringLiteral("Seven of Hearts!"));
        QVERIFY(f.window->Game().State().mbUserTurn);
        QVERIFY(!f.window->Game().State().mbSevenHeartsPlayed);
    }

    void clickBesideTheHandDoesNothing()
    {
        f.dealUserHearts();
        const GameState& s = f.window->Game().State();
        const int right = (s.miHandX + 12 * s.miCardSpacing + 1070) / 15;
        QTest::mouseClick(&f.window->Table(), Qt::LeftButton, {}, QPoint(right + 3, CardPoint(0).y()));
        QTest::mouseClick(&f.window->Table(), Qt::LeftButton, {}, QPoint(CardPoint(3).x(), 330));
        QCOMPARE(s.mvUserHand.size(), 13u);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void closingSavesTheSettings()
    {
        f.g.gbAnimalsOn = true;
        f.window->close();
        QVERIFY(SavedSettings().contains("animals=TRUE\r\n"));
    }
};

QTEST_MAIN(FSevensTest)
#include "FSevens_test.moc"
