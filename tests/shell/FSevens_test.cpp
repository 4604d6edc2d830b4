// The main window as a player uses it: real mouse clicks on the table and the pot button, the
// hints they bring, and the settings it keeps.

#include "data/DatabasePassword.h"
#include "data/Schema.h"
#include "engine/SevensGame.h"
#include "shell/FSevens.h"
#include "table/SevensTable.h"
#include "tests/support/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Deals so that seat s gets every card of suit suitOfSeat[s].
CardList DeckGiving(std::array<int, 4> suitOfSeat)
{
    CardList deck(52);
    for (int rank = 0; rank < 13; ++rank) {
        for (int seat = 0; seat < 4; ++seat) {
            deck[rank * 4 + seat] = rank * 4 + suitOfSeat[seat];
        }
    }
    return deck;
}

} // namespace

class FSevensTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mFolder;
    MGlobal g;
    std::unique_ptr<FSevens> mWindow;

    void WriteSettings()
    {
        QFile ini(QDir(mFolder.path()).filePath("sevens.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Options]\r\nuser_id=0\r\ndb_path=APPPATH\r\nmaxform=0\r\nsoundon=FALSE\r\n"
                  "animspd=0\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n");
    }

    // A fresh window over a fresh database, the user holding every Heart.
    void DealUserHearts()
    {
        mWindow->Game().SetShuffle([](CardList& deck) { deck = DeckGiving({0, 1, 3, 2}); });
        mWindow->Game().StartGame(true);
    }

    // The middle of the visible strip of card `position` of the user's hand, in pixels.
    QPoint CardPoint(int position) const
    {
        const GameState& s = mWindow->Game().State();
        return {(s.miHandX + position * s.miCardSpacing + s.miCardSpacing / 2) / 15, (s.miHandY + 700) / 15};
    }

private slots:
    void init()
    {
        QVERIFY(mFolder.isValid());
        g = MGlobal{};
        g.gsAppPath = QDir::toNativeSeparators(mFolder.path()).toStdString();
        QFile::remove(QDir(mFolder.path()).filePath("MoxBil.mdb"));
        CreateGameDatabase(QDir(mFolder.path()).filePath("MoxBil.mdb").toStdString(), GameDatabasePassword());
        WriteSettings();
        mWindow = std::make_unique<FSevens>(g);
        QVERIFY(mWindow->Load());
        g.gUser = {1, "Ann", "Lefty", "Topper", "Righty", "Easy", 0, 0};
    }

    void cleanup() { mWindow.reset(); }

    void settingsAreReadAtLoad()
    {
        QCOMPARE(g.gbSoundOn, false);
        QCOMPARE(g.glAnimSpeed, 0);
        QCOMPARE(g.gsDBPath, g.gsAppPath);
        QCOMPARE(mWindow->windowTitle(), QStringLiteral("MOX BIL! SEVENS v2.2 - Level 1 (1st Hand)"));
    }

    void clickOnALegalCardPlaysIt()
    {
        DealUserHearts();
        const GameState& s = mWindow->Game().State();
        QVERIFY(s.mbUserTurn);
        QCOMPARE(s.mvUserHand[6], 26);
        QTest::mouseClick(&mWindow->Table(), Qt::LeftButton, {}, CardPoint(6));
        // The Seven of Hearts is down, the user's panel shows it, and the seats played on.
        QVERIFY(s.mPlayed.Has(26));
        QCOMPARE(mWindow->Table().Seat(kUserSeat).lblCardNo()->text(), QStringLiteral("7"));
        QCOMPARE(mWindow->Table().Seat(kUserSeat).lblCardsLeft()->text(), QStringLiteral("12"));
        QVERIFY(s.mbUserTurn);
    }

    void wrongCardAndPotButtonExplainTheRule()
    {
        DealUserHearts();
        QString first, second;
        AnswerNextDialog([&](QWidget* dialog) {
            first = LabelText(*dialog, "lblMessage0");
            second = LabelText(*dialog, "lblMessage1");
        });
        QTest::mouseClick(&mWindow->Table(), Qt::LeftButton, {}, CardPoint(0));
        QCOMPARE(first, QStringLiteral("You cannot play this card!"));
        QCOMPARE(second, QString());

        AnswerNextDialog([&](QWidget* dialog) {
            first = LabelText(*dialog, "lblMessage0");
            second = LabelText(*dialog, "lblMessage1");
        });
        QTest::mouseClick(mWindow->Table().cmdUser(), Qt::LeftButton);
        QCOMPARE(first, QStringLiteral("You MUST play the"));
        QCOMPARE(second, QStringLiteral("Seven of Hearts!"));
        QVERIFY(mWindow->Game().State().mbUserTurn);
        QVERIFY(!mWindow->Game().State().mbSevenHeartsPlayed);
    }

    void clickBesideTheHandDoesNothing()
    {
        DealUserHearts();
        const GameState& s = mWindow->Game().State();
        const int right = (s.miHandX + 12 * s.miCardSpacing + 1070) / 15;
        QTest::mouseClick(&mWindow->Table(), Qt::LeftButton, {}, QPoint(right + 3, CardPoint(0).y()));
        QTest::mouseClick(&mWindow->Table(), Qt::LeftButton, {}, QPoint(CardPoint(3).x(), 330));
        QCOMPARE(s.mvUserHand.size(), 13u);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void closingSavesTheSettings()
    {
        g.gbAnimalsOn = true;
        mWindow->close();
        QFile ini(QDir(mFolder.path()).filePath("sevens.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("animals=TRUE\r\n"));
    }
};

QTEST_MAIN(FSevensTest)
#include "FSevens_test.moc"
