// The coach in the main window: the suggested card framed with its line beside the hand, the
// entry only at the user's turn, a suggestion withdrawn by a card played, the computer playing the
// user's hand until the hand ends or a key takes it back; and the game kept when the window
// closes, offered again when the user is next chosen.

#include "data/KeptGameFile.h"
#include "engine/CardNames.h"
#include "opponents/ExpertChoice.h"
#include "shell/Coach.h"
#include "table/SevensTable.h"
#include "tests/shell/MainWindowFixture.h"
#include "translations/Language.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

namespace {

// Runs `answer` with the next message box, once the window before it has gone.
void WhenBoxOpens(std::function<void(QMessageBox&)> answer)
{
    WhenModal([answer](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            answer(*box);
        else
            WhenBoxOpens(answer);
    });
}

} // namespace

class CoachTest : public QObject {
    Q_OBJECT
private:
    MainWindowFixture f;
    QTemporaryDir mConfig;

    Coach& coach() { return f.window->TableCoach(); }
    QLabel& line() { return *coach().Line(); }
    const GameState& state() { return f.window->Game().State(); }

    // The user holds every Heart; the first turn lays the Seven, and the next offers Six and Eight.
    void dealHeartsAndOpen()
    {
        f.arrangeDeals({0, 1, 3, 2});
        f.showAndChoose(QStringLiteral("Ann"));
        f.window->Game().HighlightCard(kSevenOfHearts);
        f.window->Game().KeyPress(SevensGame::HandKey::Play);
        QTRY_VERIFY(state().mbUserTurn);
        QCOMPARE(state().mvUserHand.size(), std::size_t{12});
    }

    QString keptPath() const { return QString::fromStdString(KeptGamePath(f.g, f.g.gUser.userid)); }

    // Closes the window and opens another over the same folder; the player dialog chooses Ann and
    // `answer` handles the box that follows.
    void reopen(std::function<void(QMessageBox&)> answer)
    {
        f.window->close();
        f.window.reset();
        QVERIFY(f.open(true));
        WhenModalOpens([answer](QWidget* dialog) {
            WhenBoxOpens(answer);
            dialog->findChild<QComboBox*>(QStringLiteral("cboUser"))->setEditText(QStringLiteral("Ann"));
            dialog->findChild<QPushButton*>(QStringLiteral("cmdUserName0"))->click();
        });
        f.window->show();
        QTRY_VERIFY(state().mbUserTurn);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mConfig.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(mConfig.path()));
        // A lighter Expert: these tests look at the window, not at how well it plays.
        ExpertSettings().playouts = 2000;
    }
    void init() { QVERIFY(f.openFresh()); }
    void cleanup()
    {
        f.window.reset();
        UseLanguage(QString());
    }

    void suggestionFramesTheCardAndShowsTheShares()
    {
        QVERIFY(!f.action("mnuSuggest")->isEnabled());
        f.arrangeDeals({0, 1, 3, 2});
        f.showAndChoose(QStringLiteral("Ann"));
        QVERIFY(f.action("mnuSuggest")->isEnabled());
        QVERIFY(!state().mbCoached);

        // The opening: the Seven of Hearts is the only card.
        f.action("mnuSuggest")->trigger();
        QTRY_COMPARE(line().text(), QStringLiteral("Seven of Hearts: your only card."));
        QVERIFY(line().isVisible());
        QCOMPARE(f.window->Table().HandHighlight(), 6);
        QVERIFY(state().mbCoached);

        f.window->Game().KeyPress(SevensGame::HandKey::Play);
        QTRY_VERIFY(state().mbUserTurn);
        QVERIFY(!line().isVisible()); // the line was for the turn that is gone

        // Six and Eight of Hearts: both named with their shares, the framed one first.
        f.action("mnuSuggest")->trigger();
        QTRY_VERIFY(line().text().contains(QStringLiteral("wins")));
        const QString text = line().text();
        QVERIFY2(QRegularExpression(QStringLiteral("^(Six|Eight) of Hearts: wins \\d+% \u00b7 (Six|Eight) of Hearts: \\d+%$"))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
        const int framed = f.window->Table().HandHighlight();
        const CardIndex card = state().mvUserHand[static_cast<std::size_t>(framed)];
        QVERIFY(text.startsWith(QString::fromStdString(GetCardName(card))));
        QVERIFY(f.window->Game().CanPlayNow(card));
        // A screen reader finds the line by its name.
        QCOMPARE(QAccessible::queryAccessibleInterface(&line())->text(QAccessible::Name), text);
    }

    // In a language that says it longer the line still shows whole within its frame, and a screen
    // reader hears all of it.
    void aLongerLanguageStillFitsTheLine()
    {
        UseLanguage(QStringLiteral("de"));
        dealHeartsAndOpen();
        // The Six and the Eight of Hearts, each with its share.
        f.action("mnuSuggest")->trigger();
        QTRY_VERIFY(line().text().contains(QLatin1Char('%')));
        const QString shown = line().text();
        QVERIFY2(QFontMetrics(line().font()).horizontalAdvance(shown) <= line().width() - 14, qPrintable(shown));
        QVERIFY(QAccessible::queryAccessibleInterface(&line())->text(QAccessible::Name).startsWith(shown));
        UseLanguage(QString());
    }

    void theKeysReachTheEntries()
    {
        f.arrangeDeals({0, 1, 3, 2});
        f.showAndChoose(QStringLiteral("Ann"));
        // Without a window manager the table does not get the focus back from the closed dialog.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keyClick(&f.window->Table(), Qt::Key_H);
        QTRY_COMPARE(line().text(), QStringLiteral("Seven of Hearts: your only card."));
        QTest::keyClick(&f.window->Table(), Qt::Key_D);
        QVERIFY(f.action("mnuPlayMyHand")->isChecked());
        QTest::keyClick(&f.window->Table(), Qt::Key_D);
        QVERIFY(!f.action("mnuPlayMyHand")->isChecked());
    }

    void noCardToLaySaysPayThePot()
    {
        f.arrangeDeals({0, 1, 3, 2});
        f.showAndChoose(QStringLiteral("Ann"));
        // Every Heart below the Seven and above it is gone: nothing is left to lay.
        GameState& s = f.window->Game().State();
        s.mbSevenHeartsPlayed = true;
        s.mbUserCanPlay = false;
        f.action("mnuSuggest")->trigger();
        QCOMPARE(line().text(), QStringLiteral("No card to lay: pay the pot."));
    }

    void entryIsOffWhileTheOthersPlay()
    {
        f.arrangeDeals({0, 1, 3, 2});
        f.showAndChoose(QStringLiteral("Ann"));
        bool enabledMeanwhile = true;
        QTimer::singleShot(50, this, [&] { enabledMeanwhile = f.action("mnuSuggest")->isEnabled(); });
        f.window->Game().HighlightCard(kSevenOfHearts);
        f.window->Game().KeyPress(SevensGame::HandKey::Play);
        QVERIFY(!enabledMeanwhile);
        QTRY_VERIFY(f.action("mnuSuggest")->isEnabled());
    }

    void aCardPlayedWithdrawsTheSuggestion()
    {
        dealHeartsAndOpen();
        f.action("mnuSuggest")->trigger();
        // The window answers at once: the card is laid while the Expert still thinks.
        QVERIFY(coach().Thinking());
        const CardIndex eight = 30;
        f.window->Game().HighlightCard(eight);
        f.window->Game().KeyPress(SevensGame::HandKey::Play);
        QVERIFY(state().mPlayed.Has(eight));
        QTRY_VERIFY(!coach().Thinking());
        QCoreApplication::processEvents();
        QVERIFY(!line().isVisible());
    }

    void playMyHandPlaysUntilTheHandEnds()
    {
        QVERIFY(!f.action("mnuPlayMyHand")->isChecked());
        f.arrangeDeals({0, 1, 3, 2});
        f.showAndChoose(QStringLiteral("Ann"));
        bool handOverSeen = false;
        WhenModalOpens([&](QWidget* dialog) {
            handOverSeen = true;
            qobject_cast<QDialog*>(dialog)->accept();
        });
        f.action("mnuPlayMyHand")->trigger();
        QVERIFY(f.action("mnuPlayMyHand")->isChecked());
        // Whole suits: the user, first to lay, is first to go out.
        QTRY_VERIFY_WITH_TIMEOUT(handOverSeen, 90000);
        QCOMPARE(f.g.gsHandWinner, std::string("Ann"));
        QTRY_VERIFY(state().mbUserTurn);
        QVERIFY(!f.action("mnuPlayMyHand")->isChecked());
        QCOMPARE(state().mvUserHand.size(), std::size_t{13});
        QVERIFY(state().mbCoached);
    }

    void aKeyOfTheHandTakesItBack()
    {
        dealHeartsAndOpen();
        f.action("mnuPlayMyHand")->trigger();
        QVERIFY(f.action("mnuPlayMyHand")->isChecked());
        QTest::keyClick(&f.window->Table(), Qt::Key_Left);
        QVERIFY(!f.action("mnuPlayMyHand")->isChecked());
        QTRY_VERIFY(!coach().Thinking());
        QCoreApplication::processEvents();
        QCOMPARE(state().mvUserHand.size(), std::size_t{12});
        QVERIFY(state().mbUserTurn);
    }

    void aClosedGameComesBackWhenTheUserIsChosen()
    {
        dealHeartsAndOpen();
        f.action("mnuSuggest")->trigger();
        QTRY_VERIFY(!coach().Thinking());
        GameState& before = f.window->Game().State();
        const DealSnapshot kept = DealSnapshot::Of(before);
        const CardList played = before.mvCardsPlayed;
        QVERIFY(QFile::exists(keptPath()));

        QString question;
        reopen([&](QMessageBox& box) {
            question = box.text();
            box.defaultButton()->click(); // the default continues
        });
        QCOMPARE(question, QStringLiteral("Continue the game you left?"));
        QVERIFY(DealSnapshot::Of(f.window->Game().State()) == kept);
        QVERIFY(state().mbCoached);
        QCOMPARE(f.window->Table().Seat(kUserSeat).lblCardNo()->text(), QStringLiteral("7"));
        QCOMPARE(f.window->Table().HandCards(), state().mvUserHand);
        QVERIFY(!f.action("mnuPlayMyHand")->isChecked());
    }

    void noAbandonsTheKeptGame()
    {
        dealHeartsAndOpen();
        reopen([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        QCOMPARE(state().mvUserHand.size(), std::size_t{13});
        QVERIFY(!state().mbCoached);
    }

    void aDamagedKeptGameIsReportedAndDiscarded()
    {
        dealHeartsAndOpen();
        QFile file(keptPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(file.size() / 2);
        file.write("#");
        file.close();
        QString message;
        reopen([&](QMessageBox& box) {
            message = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        QCOMPARE(message, QStringLiteral("The game you left could not be read (damaged) and was discarded."));
        QCOMPARE(state().mvUserHand.size(), std::size_t{13});
    }
};

QTEST_MAIN(CoachTest)
#include "Coach_test.moc"
