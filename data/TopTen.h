#pragma once
// The top-ten list of winning scores, table `topten`.

#include "engine/MGlobal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Messenger;

// Rows 0..9 are the list, best first; row 10 is a spare that only TopTenLoad fills (when the
// table holds eleven rows) and that is never saved.
using TopTenList = std::array<TopTenEntry, 11>;

// Scores of this much or more are greeted with the congratulation dialog.
inline constexpr std::int16_t kHighScore = 500;

// Local time now as "YYYY-MM-DD HH:MM:SS".
std::string CurrentDateTime();

// Loads the list, best score first; rows the table does not fill become empty entries (no
// name, score 0, dated now). Every row starts empty, so a list that could not be read leaves
// nothing of the previous game's list to be written back. True when the whole list was read.
// Error title "TopTenLoad".
bool TopTenLoad(MGlobal& g, TopTenList& mTopTen, Messenger& messenger);

// Puts the winner's score, gStandings[0].Funds, into the list at the first row whose score it
// beats (strictly), moving the rows below down by one; the old row 9 drops out. Sets
// giTopTenPos to that row and, for a score of kHighScore or more, calls showHighScore (which
// shows the congratulation dialog and returns when it closes) before changing the list.
// Returns true when the list changed.
bool CheckTopTen(MGlobal& g, TopTenList& mTopTen, const std::function<void()>& showHighScore);

// Puts the entry (the one CheckTopTen put into the list) into the list as the table holds it
// now, which another running copy of the game may have changed since TopTenLoad: read, merged
// and written back as ten rows in one transaction that holds the write lock, so that two copies
// ending a game at once both keep their entries. The entry goes below the entries it does not
// beat; giTopTenPos becomes its row, or kNoTopTenRow when it no longer enters (the table is then
// left as it is). The rows of the table are written back as they were read. False, with the
// error's description shown under "TopTenSave", when nothing was stored (after a failed open,
// gbDBError is set instead).
bool TopTenSave(MGlobal& g, const TopTenEntry& entry, Messenger& messenger);

// The top-ten dialog's list: names and scores, best first and, among equal scores, the older
// entry first; rows the table does not fill are empty. Error title "TopTenLoad".
TopTenList LoadList(MGlobal& g, Messenger& messenger);

// Empties the table. Only a failed open is reported (title "Clear Top Ten").
void ClearTopTen(MGlobal& g, Messenger& messenger);
