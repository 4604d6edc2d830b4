#pragma once
// Earlier copies of the game kept a player's files under other names (~/.local/share/MoxBilSevens,
// ~/.config/MoxBil/Sevens.ini). The first start of this one moves them to today's places, so a
// player keeps users, scores and settings.

#include <string>

// Moves `earlier` (a file or a folder) to `now` when `earlier` exists and `now` does not, making
// `now`'s parent folder as needed. Empty when there was nothing to do or the move went well;
// otherwise what failed, with both paths. A failed move leaves `earlier` where it was.
std::string MoveEarlierPlace(const std::string& earlier, const std::string& now);

// Both places of an installed copy, read from the desktop's folders. What could not be moved is
// told on standard error; the game then starts from the shipped files.
void MoveEarlierPlaces();
