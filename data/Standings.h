#pragma once
// The final standings of a game: the four players ordered by their money, best first.

#include "engine/MGlobal.h"

#include <array>
#include <cstdint>

class Messenger;

// Rewrites table `player` with the four seats (names from gUser: player1, player2, player3 for
// the left, top and right seats, name for the user) and their money, and fills gStandings from
// it, highest funds first; equal funds keep the seat order. The rewrite is one transaction:
// when it fails the table keeps its old rows and gStandings is ordered from funds directly.
// Every failure after the open is shown once under "GetStandings".
void GetStandings(MGlobal& g, const std::array<std::int16_t, 4>& funds, Messenger& messenger);
