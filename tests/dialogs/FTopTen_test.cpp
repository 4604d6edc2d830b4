// The top-ten dialog on a real database: the rows, the marked row, and clearing the list.

#include <string>
#include <vector>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "dialogs/FTopTen.h"
#include "tests/support/DatabaseFolder.h"

namespace {

const QColor kBlue(0, 0, 255);

void SaveList(DatabaseFolder& folder, const std::vector<TopTenEntry>& entries)
{
    for (const TopTenEntry& entry : entries)
        folder.addTopTen(entry);
}

// What the window showed.
struct Seen {
    bool opened = false;
    QString title;
    QStringList numbers;
    QStringList players;
    QStringList scores;
    QList<int> blueRows;
    QStringList buttons;
};

void Look(const QWidget& window, Seen& seen)
{
    seen = Seen{};
    seen.opened = true;
    seen.title = window.windowTitle();
    for (int row = 0; row < 10; ++row) {
        const auto* no = window.findChild<QLabel*>(QStringLiteral("lblNo%1").arg(row));
        const auto* player = window.findChild<QLabel*>(QStringLiteral("lblPlayer%1").arg(row));
        const auto* score = window.findChild<QLabel*>(QStringLiteral("lblScore%1").arg(row));
        if (no == nullptr || player == nullptr || score == nullptr)
            return;
        seen.numbers << no->text();
        seen.players << player->text();
        seen.scores << score->text();
        if (player->palette().color(QPalette::WindowText) == kBlue)
            seen.blueRows << row;
    }
    for (int i = 0; i < 2; ++i)
        if (const auto* b = window.findChild<QPushButton*>(QStringLiteral("cmdTopTen%1").arg(i)))
            seen.buttons << b->text();
}

QPushButton* Button(QWidget& window, int index)
{
    return window.findChild<QPushButton*>(QStringLiteral("cmdTopTen%1").arg(index));
}

const std::vector<TopTenEntry> kThreeEntries = {
    {"Cleo", 410, "2024-03-02 10:00:00"},
    // Equal scores: the older entry first, whatever order they were stored in.
    {"Bert", 260, "2024-05-01 09:00:00"},
    {"Alice", 260, "2024-04-01 09:00:00"},
};

} // namespace

class FTopTenTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAndTheMarkedRow_data();
    void rowsAndTheMarkedRow();
    void clear_data();
    void clear();
    void clearThatFailsLeavesTheRows();
    void missingDatabaseClosesUnseen();
};

void FTopTenTest::rowsAndTheMarkedRow_data()
{
    QTest::addColumn<int>("topTenPos");
    QTest::addColumn<QList<int>>("blueRows");
    QTest::newRow("from the menu: none") << 99 << QList<int>{};
    QTest::newRow("a new first place") << 0 << QList<int>{0};
    QTest::newRow("a new third place") << 2 << QList<int>{2};
}

void FTopTenTest::rowsAndTheMarkedRow()
{
    QFETCH(int, topTenPos);
    QFETCH(QList<int>, blueRows);

    DatabaseFolder folder;
    SaveList(folder, kThreeEntries);
    folder.g.giTopTenPos = static_cast<std::int16_t>(topTenPos);
    Seen seen;
    WhenModal([&](QWidget* window) {
        if (window == nullptr)
            return;
        Look(*window, seen);
        Button(*window, 0)->click();
    });
    ShowTopTen(folder.g, folder.messenger, nullptr);

    QVERIFY(seen.opened);
    QCOMPARE(seen.title, QStringLiteral("MOX BIL! Sevens - Top Ten List"));
    QCOMPARE(seen.numbers, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(seen.players, (QStringList{"Cleo", "Alice", "Bert", "", "", "", "", "", "", ""}));
    QCOMPARE(seen.scores, (QStringList{"410", "260", "260", "", "", "", "", "", "", ""}));
    QCOMPARE(seen.blueRows, blueRows);
    QCOMPARE(seen.buttons, (QStringList{"&OK", "&Clear"}));
    QVERIFY(folder.messenger.messages.empty());
}

void FTopTenTest::clear_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void FTopTenTest::clear()
{
    QFETCH(bool, yes);

    DatabaseFolder folder;
    SaveList(folder, kThreeEntries);
    QString question;
    QString questionTitle;
    bool questionIcon = false;
    Seen after;
    WhenModal([&](QWidget* window) {
        if (window == nullptr)
            return;
        WhenModal([&](QWidget* box) {
            auto* messageBox = qobject_cast<QMessageBox*>(box);
            if (messageBox == nullptr)
                return;
            question = messageBox->text();
            questionTitle = messageBox->windowTitle();
            questionIcon = messageBox->icon() == QMessageBox::Question;
            messageBox->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        Button(*window, 1)->click();
        Look(*window, after);
        Button(*window, 0)->click();
    });
    ShowTopTen(folder.g, folder.messenger, nullptr);

    QCOMPARE(question, QStringLiteral("Are you sure that you want\nto clear the top ten list?"));
    QCOMPARE(questionTitle, QStringLiteral("Top Ten List"));
    QVERIFY(questionIcon);
    const QStringList empty{"", "", "", "", "", "", "", "", "", ""};
    QCOMPARE(after.players, yes ? empty : (QStringList{"Cleo", "Alice", "Bert", "", "", "", "", "", "", ""}));
    QCOMPARE(after.scores, yes ? empty : (QStringList{"410", "260", "260", "", "", "", "", "", "", ""}));
    QCOMPARE(folder.topTenScores(),
             yes ? std::vector<std::int64_t>{} : (std::vector<std::int64_t>{410, 260, 260}));
    QVERIFY(!folder.g.gbDBError);
}

// A list that could not be emptied must not look empty.
void FTopTenTest::clearThatFailsLeavesTheRows()
{
    DatabaseFolder folder;
    SaveList(folder, kThreeEntries);
    folder.db().exec(
        "CREATE TRIGGER keep_topten BEFORE DELETE ON topten BEGIN SELECT RAISE(ABORT, 'kept'); END");
    Seen after;
    WhenModal([&](QWidget* window) {
        if (window == nullptr)
            return;
        WhenModal([](QWidget* box) {
            if (auto* messageBox = qobject_cast<QMessageBox*>(box))
                messageBox->button(QMessageBox::Yes)->click();
        });
        Button(*window, 1)->click();
        Look(*window, after);
        Button(*window, 0)->click();
    });
    ShowTopTen(folder.g, folder.messenger, nullptr);

    QCOMPARE(after.players.mid(0, 3), (QStringList{"Cleo", "Alice", "Bert"}));
    QVERIFY(!folder.g.gbDBError);
}

void FTopTenTest::missingDatabaseClosesUnseen()
{
    DatabaseFolder folder;
    folder.removeFile();
    bool opened = false;
    WhenModal([&](QWidget* window) {
        opened = window != nullptr;
        if (window != nullptr)
            window->close();
    });
    ShowTopTen(folder.g, folder.messenger, nullptr);
    QCoreApplication::processEvents();

    QVERIFY(!opened);
    QVERIFY(folder.g.gbDBError);
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(folder.messenger.messages[0].title, std::string("Fatal Error"));
}

QTEST_MAIN(FTopTenTest)
#include "FTopTen_test.moc"
