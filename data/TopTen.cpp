#include "data/TopTen.h"

#include "data/DatabaseAccess.h"
#include "data/ErrorTrap.h"
#include "data/Messages.h"
#include "data/Recordset.h"
#include "data/RecordsetSteps.h"
#include "data/Transaction.h"

#include <cstddef>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t kListRows = 10;

// Reads the rows of a top-ten query into list; columns that cannot be read stay empty.
void ReadRows(Recordset& rs, TopTenList& list, bool withDate, ErrorTrap& trap)
{
    std::size_t index = 0;
    for (; !rs.eof(); rs.moveNext(), ++index) {
        if (index >= list.size())
            continue; // no room: skipped without a word
        TopTenEntry& entry = list[index];
        trap.run([&] { entry.Name = rs.text("name"); });
        trap.run([&] { entry.Score = NarrowField<std::int16_t>(rs.integer("score")); });
        if (withDate)
            trap.run([&] { entry.Date = rs.text("date"); });
    }
}

} // namespace

std::string CurrentDateTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

bool TopTenLoad(MGlobal& g, TopTenList& mTopTen, Messenger& messenger)
{
    mTopTen.fill(TopTenEntry{std::string(), 0, CurrentDateTime()});

    const std::string procName = "TopTenLoad";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return false;

    ErrorTrap trap;
    std::optional<Recordset> rs;
    OpenRecordset(trap, rs, *db, "SELECT * FROM topten ORDER BY score DESC");
    if (trap.reportIfFailed(procName, messenger))
        return false;

    if (!(rs->bof() && rs->eof()))
        ReadRows(*rs, mTopTen, true, trap);
    return !trap.failed();
}

bool CheckTopTen(MGlobal& g, TopTenList& mTopTen, const std::function<void()>& showHighScore)
{
    const std::int16_t score = g.gStandings[0].Funds;
    std::size_t row = 0;
    while (row < kListRows && !(score > mTopTen[row].Score))
        ++row;
    if (row == kListRows)
        return false;

    g.giTopTenPos = static_cast<std::int16_t>(row);
    if (score >= kHighScore && showHighScore)
        showHighScore();

    for (std::size_t below = kListRows - 1; below > row; --below)
        mTopTen[below] = mTopTen[below - 1];
    mTopTen[row] = TopTenEntry{g.gUser.name, score, CurrentDateTime()};
    return true;
}

bool TopTenSave(MGlobal& g, const TopTenEntry& entry, Messenger& messenger)
{
    const std::string procName = "TopTenSave";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return false;

    // The list is read, merged and written under one write lock: another copy of the game that
    // ends a game at the same moment waits, and then merges its entry into a list that holds
    // this one. A list written whole from memory would drop the other's entry.
    ErrorTrap trap;
    std::optional<Transaction> transaction;
    std::optional<Recordset> rs;
    trap.run([&] { transaction.emplace(*db, TransactionBehavior::Immediate); });
    if (transaction)
        OpenRecordset(trap, rs, *db, "SELECT * FROM topten ORDER BY score DESC, rowid");
    if (trap.reportIfFailed(procName, messenger))
        return false;

    // The rows as the table holds them, scores unnarrowed: a row is written back as it was.
    struct StoredEntry {
        std::string name;
        std::int64_t score = 0;
        std::string date;
    };
    std::vector<StoredEntry> rows;
    std::size_t row = kListRows;
    const bool stored = trap.run([&] {
        for (; !rs->eof() && rows.size() < kListRows; rs->moveNext())
            rows.push_back({rs->text("name"), rs->integer("score"), rs->text("date")});
        rows.resize(kListRows, StoredEntry{std::string(), 0, CurrentDateTime()});
        // Below the entries it does not beat, as when the list was checked.
        row = 0;
        while (row < kListRows && !(entry.Score > rows[row].score))
            ++row;
        if (row == kListRows)
            return; // better scores arrived meanwhile: the list stays as it is
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row), {entry.Name, entry.Score, entry.Date});
        rows.resize(kListRows);

        db->exec("DELETE FROM topten");
        Recordset table(*db, "SELECT * FROM topten", {}, RecordsetKind::Updatable);
        for (const StoredEntry& line : rows) {
            table.addNew();
            table.setField("name", line.name);
            table.setField("score", line.score);
            table.setField("date", line.date);
            table.update();
        }
        transaction->commit();
    });
    if (!stored) {
        trap.reportIfFailed(procName, messenger);
        return false;
    }
    g.giTopTenPos = row < kListRows ? static_cast<std::int16_t>(row) : kNoTopTenRow;
    return true;
}

TopTenList LoadList(MGlobal& g, Messenger& messenger)
{
    TopTenList mList;
    const std::string procName = "TopTenLoad";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return mList;

    ErrorTrap trap;
    std::optional<Recordset> rs;
    OpenRecordset(trap, rs, *db, "SELECT * FROM topten ORDER BY score DESC, date");
    if (trap.reportIfFailed(procName, messenger))
        return mList;
    if (!(rs->bof() && rs->eof()))
        ReadRows(*rs, mList, false, trap);
    return mList;
}

void ClearTopTen(MGlobal& g, Messenger& messenger)
{
    auto db = OpenGameDatabase(g, "Clear Top Ten", messenger);
    if (!db)
        return;
    ErrorTrap trap;
    trap.run([&] { db->exec("DELETE * FROM topten"); });
}
