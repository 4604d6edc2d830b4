// The table without a mouse: a whole hand played with the keys, the pot key, Tab through the
// table's controls, and what a screen reader is told about the cards and the seats.

#include "tests/shell/MainWindowFixture.h"
#include "table/SevensTable.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

class KeyboardAccessTest : public QObject {
    Q_OBJECT
private:
    MainWindowFixture f;

    SevensTable& Table() { return f.window->Table(); }
    const GameState& State() { return f.window->Game().State(); }

    // The names of the table's accessible children whose description is `where`.
    QStringList CardNames(const QString& where)
    {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
        QStringList names;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            if (child->text(QAccessible::Description) == where)
                names << child->text(QAccessible::Name);
        }
        return names;
    }

private slots:
    void init() { QVERIFY(f.openFresh()); }

    void cleanup() { f.window.reset(); }

    void aWholeHandIsPlayedWithKeysAlone()
    {
        f.dealUserHearts();
        bool handOver = false;
        for (int turn = 0; turn < 13; ++turn) {
            QVERIFY(State().mbUserTurn);
            const CardList& hand = State().mvUserHand;
            const CardList legal = State().mbSevenHeartsPlayed ? State().mvUserPlayable : CardList{kSevenOfHearts};
            const int target = static_cast<int>(std::find(hand.begin(), hand.end(), legal.front()) - hand.begin());
            int at = State().miHighlight;
            if (at < 0) {
                QTest::keyClick(&Table(), Qt::Key_Right);
                at = 0;
            }
            for (; at < target; ++at)
                QTest::keyClick(&Table(), Qt::Key_Right);
            for (; at > target; --at)
                QTest::keyClick(&Table(), Qt::Key_Left);
            QCOMPARE(Table().HandHighlight(), target);
            if (turn == 12)
                AnswerNextDialog([&](QWidget*) { handOver = true; });
            QTest::keyClick(&Table(), turn % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
        }
        QVERIFY(handOver);
        QCOMPARE(State().miHandNo, 1);
        QCOMPARE(f.g.gsHandWinner, f.g.gUser.name);
    }

    void theHighlightIsDrawnAroundItsCard()
    {
        f.dealUserHearts();
        QTest::keyClick(&Table(), Qt::Key_Right);
        QTest::keyClick(&Table(), Qt::Key_Right);
        const QImage shown = Table().grab().toImage(); // lays the unshown window out first
        const QRect card = Table().HandCardShownRect(1);
        QCOMPARE(shown.pixelColor(card.left() + 1, card.center().y()), QColor(0, 90, 220));
        QCOMPARE(shown.pixelColor(card.center().x(), card.bottom() - 1), QColor(0, 90, 220));
        // Playing the card leaves the highlight on the card that took its place.
        QTest::keyClick(&Table(), Qt::Key_Left);
        QCOMPARE(Table().HandHighlight(), 0);
    }

    void potKeyPressesThePotButton()
    {
        f.dealUserHearts();
        QString first;
        AnswerNextDialog([&](QWidget* dialog) { first = LabelText(*dialog, "lblMessage0"); });
        QTest::keyClick(&Table(), Qt::Key_P);
        QCOMPARE(first, QStringLiteral("You MUST play the"));
        QVERIFY(State().mbUserTurn);
    }

    void tabGoesFromTheHandToTheButtons()
    {
        f.showAndChoose(QStringLiteral("Ann"));
        QTRY_COMPARE(f.window->focusWidget(), static_cast<QWidget*>(&Table()));
        QTest::keyClick(f.window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.window->focusWidget(), static_cast<QWidget*>(Table().cmdUser()));
        QTest::keyClick(f.window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.window->focusWidget(), static_cast<QWidget*>(Table().cmdWantMore()));
        for (QWidget* button : {static_cast<QWidget*>(Table().cmdUser()), static_cast<QWidget*>(Table().cmdWantMore())})
            QVERIFY(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty());
    }

    void everyDialogNamesItsControls()
    {
        f.showAndChoose(QStringLiteral("Ann"));
        QCOMPARE(UnnamedControls(*f.window), QStringList());
        const char* const entries[] = {"mnuSendScore", "mnuTopTen", "mnuUser0", "mnuUser1",
                                       "mnuWinnings",  "mnuHelp2",  "mnuAbout", "mnuDistribute"};
        for (const char* entry : entries) {
            QStringList unnamed{QStringLiteral("<no dialog>")};
            WhenModalOpens([&](QWidget* dialog) {
                unnamed = UnnamedControls(*dialog);
                dialog->close();
            });
            f.action(entry)->trigger();
            QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(entry, unnamed.join(", "))));
        }
        QStringList unnamed{QStringLiteral("<no dialog>")};
        WhenModalOpens([&](QWidget* dialog) {
            unnamed = UnnamedControls(*dialog);
            dialog->close();
        });
        Table().cmdWantMore()->click();
        QCOMPARE(unnamed, QStringList());

        // The speed window stays open beside the table.
        f.action("mnuAnim")->trigger();
        QWidget* speed = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != f.window.get() && window->inherits("QDialog"))
                speed = window;
        QVERIFY(speed != nullptr);
        QCOMPARE(UnnamedControls(*speed), QStringList());
        speed->close();
    }

    void screenReadersHearTheCardsAndTheSeats()
    {
        f.dealUserHearts();
        const QStringList hearts{"Ace of Hearts",  "Two of Hearts",  "Three of Hearts", "Four of Hearts", "Five of Hearts",
                                 "Six of Hearts",  "Seven of Hearts", "Eight of Hearts", "Nine of Hearts", "Ten of Hearts",
                                 "Jack of Hearts", "Queen of Hearts", "King of Hearts"};
        QCOMPARE(CardNames(QStringLiteral("In your hand")), hearts);
        QVERIFY(CardNames(QStringLiteral("On the table")).isEmpty());
        // Only the card a click would lay is enabled: the Seven of Hearts opens the hand.
        QAccessibleInterface* cards = QAccessible::queryAccessibleInterface(&Table());
        QStringList enabled;
        for (int i = 0; i < cards->childCount(); ++i)
            if (cards->child(i)->text(QAccessible::Description) == QStringLiteral("In your hand") && !cards->child(i)->state().disabled)
                enabled << cards->child(i)->text(QAccessible::Name);
        QCOMPARE(enabled, QStringList{QStringLiteral("Seven of Hearts")});

        for (int i = 0; i < 7; ++i)
            QTest::keyClick(&Table(), Qt::Key_Right);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
        QAccessibleInterface* marked = nullptr;
        for (int i = 0; i < table->childCount(); ++i)
            if (table->child(i)->state().selected)
                marked = table->child(i);
        QVERIFY(marked != nullptr);
        QCOMPARE(marked->text(QAccessible::Name), QStringLiteral("Seven of Hearts"));
        QCOMPARE(marked->rect().size(), Table().HandCardRect(6).size());
        QCOMPARE(table->indexOfChild(marked) >= 0, true);

        QTest::keyClick(&Table(), Qt::Key_Return);
        // The other seats answered with their own Sevens.
        QVERIFY(CardNames(QStringLiteral("On the table")).contains(QStringLiteral("Seven of Hearts")));
        QCOMPARE(CardNames(QStringLiteral("In your hand")).size(), 12);

        const SeatPanel& user = Table().Seat(kUserSeat);
        const QString name = user.lblPlayer()->text();
        QCOMPARE(user.lblAmt()->accessibleName(), QStringLiteral("%1's money: $%2").arg(name, user.lblAmt()->text()));
        QCOMPARE(user.lblCardsLeft()->accessibleName(), QStringLiteral("%1's cards left: 12").arg(name));
        QCOMPARE(user.lblCardNo()->accessibleName(), QStringLiteral("%1 played the Seven of Hearts").arg(name));
        const SeatPanel& left = Table().Seat(kLeftSeat);
        QCOMPARE(left.lblCardNo()->accessibleName(), QStringLiteral("%1 played the Seven of Clubs").arg(left.lblPlayer()->text()));
        Table().Seat(kLeftSeat).ShowPaidPot();
        // Said once, by the sad face that now shows in place of the rank box.
        QCOMPARE(left.imgSad()->accessibleName(), QStringLiteral("%1 paid the pot").arg(left.lblPlayer()->text()));
        QCOMPARE(left.lblCardNo()->accessibleName(), QString());
        QCOMPARE(Table().lblPot()->accessibleName(), QStringLiteral("Pot: %1").arg(Table().lblPot()->text()));
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccess_test.moc"
