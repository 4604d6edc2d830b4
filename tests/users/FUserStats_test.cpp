// The statistics window: its figures, and a reset that changes only the totals in memory.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/WidgetTestSupport.h"
#include "tests/users/TestTranslation.h"
#include "users/FUserStats.h"

class FUserStatsTest : public QObject {
    Q_OBJECT

private slots:
    void figures_data()
    {
        QTest::addColumn<int>("winnings");
        QTest::addColumn<int>("games");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no games yet") << 40 << 0 << QStringList{"$40", "0", "$0"};
        QTest::newRow("average drops the fraction") << 250 << 3 << QStringList{"$250", "3", "$83"};
        QTest::newRow("toward zero when negative") << -35 << 2 << QStringList{"$-35", "2", "$-17"};
    }

    void figures()
    {
        QFETCH(int, winnings);
        QFETCH(int, games);
        QFETCH(QStringList, shown);
        MGlobal g;
        g.gUser.name = " Ann ";
        g.gUser.winnings = winnings;
        g.gUser.numgames = static_cast<std::int16_t>(games);
        FUserStats dialog(g);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ann's Statistics..."));
        QCOMPARE((QStringList{LabelText(dialog, "lblStats0"), LabelText(dialog, "lblStats1"),
                              LabelText(dialog, "lblStats2")}),
                 shown);
        // The line starts with one "&", shown as it is.
        QCOMPARE(LabelText(dialog, "lblUserStats5"), QStringLiteral("& Total Games Played to ZERO and start over."));
    }

    void reset_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes zeroes the totals") << true;
        QTest::newRow("no keeps them") << false;
    }

    void reset()
    {
        QFETCH(bool, yes);
        MGlobal g;
        g.gUser.name = "Ann";
        g.gUser.winnings = 300;
        g.gUser.numgames = 4;
        FUserStats dialog(g);
        Question question;
        AnswerNextBox(question, yes ? QMessageBox::Yes : QMessageBox::No);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdUserStats0"))->click();

        QCOMPARE(question.title, QStringLiteral("Vantrel"));
        QCOMPARE(question.text, QStringLiteral("Are you sure that you wish to reset your totals?"));
        QCOMPARE(g.gUser.winnings, yes ? 0 : 300);
        QCOMPARE(g.gUser.numgames, std::int16_t(yes ? 0 : 4));
        // The row is zeroed with the next game's result, not before.
        QCOMPARE(g.gbTotalsReset, yes);
        QCOMPARE(LabelText(dialog, "lblStats0"), yes ? QStringLiteral("$0") : QStringLiteral("$300"));
        QCOMPARE(LabelText(dialog, "lblStats2"), yes ? QStringLiteral("$0") : QStringLiteral("$75"));
    }

    // In another language the caption puts the name where the language has it; the question's
    // title is the full edition's name in every language.
    void inAnotherLanguage()
    {
        const TestTranslation language({
            {{"FUserStats", "%1's Statistics..."}, "Statistik von %1..."},
            {{"FUserStats", "Total Winnings..."}, "Gewinne insgesamt..."},
            {{"FUserStats", "&Reset"}, "&Zurücksetzen"},
            {{"FUserStats", "Are you sure that you wish to reset your totals?"}, "Wirklich auf null setzen?"},
        });
        MGlobal g;
        g.gUser.name = " Ann ";
        FUserStats dialog(g);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistik von Ann..."));
        QCOMPARE(LabelText(dialog, "lblUserStats1"), QStringLiteral("Gewinne insgesamt..."));
        auto* reset = dialog.findChild<QPushButton*>(QStringLiteral("cmdUserStats0"));
        QCOMPARE(reset->text(), QStringLiteral("&Zurücksetzen"));
        Question question;
        AnswerNextBox(question, QMessageBox::No);
        reset->click();
        QCOMPARE(question.text, QStringLiteral("Wirklich auf null setzen?"));
        QCOMPARE(question.title, QStringLiteral("Vantrel"));
    }
};

QTEST_MAIN(FUserStatsTest)
#include "FUserStats_test.moc"
