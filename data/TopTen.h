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

// Replaces the table with rows 0..9 of the list, empty ones included, in one transaction: the
// old list stays whole when any row cannot be stored. True when the new list was stored; false
// when the open, the emptying of the table, the record set, any row or the commit failed.
// Error title "TopTenSave".
bool TopTenSave(MGlobal& g, const TopTenList& mTopTen, Messenger& messenger);

// The top-ten dialog's list: names and scores, best first and, among equal scores, the older
// entry first; rows the table does not fill are empty. Error title "TopTenLoad".
TopTenList LoadList(MGlobal& g, Messenger& messenger);

// Empties the table. Only a failed open is reported (title "Clear Top Ten").
void ClearTopTen(MGlobal& g, Messenger& messenger);
