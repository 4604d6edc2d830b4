#include "data/Standings.h"

#include "data/DatabaseAccess.h"
#include "data/ErrorTrap.h"
#include "data/Messages.h"
#include "data/Recordset.h"
#include "data/RecordsetSteps.h"
#include "data/Transaction.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

std::array<std::string, 4> SeatNames(const MGlobal& g)
{
    return {SeatName(g, 0), SeatName(g, 1), SeatName(g, 2), SeatName(g, 3)};
}

// The order the table gives, computed without it: funds descending, seat order for ties.
std::array<PlayerStanding, 4> OrderSeats(const MGlobal& g, const std::array<std::int16_t, 4>& funds)
{
    std::array<int, 4> seats{};
    std::iota(seats.begin(), seats.end(), 0);
    std::stable_sort(seats.begin(), seats.end(), [&](int a, int b) {
        return funds[static_cast<std::size_t>(a)] > funds[static_cast<std::size_t>(b)];
    });
    const auto names = SeatNames(g);
    std::array<PlayerStanding, 4> standings;
    for (std::size_t place = 0; place < 4; ++place) {
        const auto seat = static_cast<std::size_t>(seats[place]);
        standings[place] = {names[seat], funds[seat]};
    }
    return standings;
}

} // namespace

void GetStandings(MGlobal& g, const std::array<std::int16_t, 4>& funds, Messenger& messenger)
{
    const std::string procName = "GetStandings";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return;

    // The old rows go only together with the arrival of all four new ones.
    ErrorTrap trap;
    std::optional<Transaction> transaction;
    std::optional<Recordset> rs;
    BeginTableRewrite(trap, *db, transaction, rs, "DELETE FROM player", "SELECT * from player");
    if (trap.reportIfFailed(procName, messenger))
        return;

    const auto names = SeatNames(g);
    const bool written = trap.run([&] {
        for (std::size_t seat = 0; seat < 4; ++seat) {
            rs->addNew();
            rs->setField("name", names[seat]);
            rs->setField("funds", std::int64_t{funds[seat]});
            rs->update();
        }
    });
    rs.reset();
    if (!written) {
        // Rolled back: the table still holds the last game's players, and reading it would
        // show them. This game's order does not need the table.
        trap.reportIfFailed(procName, messenger);
        transaction.reset();
        g.gStandings = OrderSeats(g, funds);
        return;
    }

    // Read back inside the transaction, so another copy of the game cannot change the rows
    // in between. The rows went in in seat order: rowid keeps that order among equal funds.
    OpenRecordset(trap, rs, *db, "SELECT * from player ORDER BY funds DESC, rowid");
    if (trap.reportIfFailed(procName, messenger))
        return;
    if (rs->bof() && rs->eof()) {
        messenger.Beep();
        messenger.MessageBox(UiText("Standings", QT_TRANSLATE_NOOP("Standings", "Error accessing database!")),
                             UiText("Standings", QT_TRANSLATE_NOOP("Standings", "Database Error")),
                             MessageIcon::Exclamation);
        return;
    }
    std::size_t index = 0;
    for (; !rs->eof() && index < g.gStandings.size(); rs->moveNext(), ++index) {
        PlayerStanding& standing = g.gStandings[index];
        trap.run([&] { standing.Name = rs->text("name"); });
        trap.run([&] { standing.Funds = NarrowField<std::int16_t>(rs->integer("funds")); });
    }
    if (!trap.run([&] { transaction->commit(); }))
        trap.reportIfFailed(procName, messenger);
}
