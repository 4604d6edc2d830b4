#pragma once
// The host's game as the table protocol sees it: the whole table, from which each guest's view is
// cut, and the money history the hand-over and game-over messages carry.

#include "engine/SevensGame.h"
#include "network/Messages.h"
#include "network/SeatView.h"

namespace net {

// The table as the game holds it now. The hands are read from the sets of cards each seat holds
// (a hand's list keeps its last card after it is laid); the cards down are in the table's order,
// highest first, whatever order the game happens to keep them in; each seat's last card and
// payment come from the public record of the hand. `turn` is left to the caller: the seat whose
// marker shows, or the seat the game waits for.
FullTable TableOf(const SevensGame& game, SeatIndex turn);

// The four seats' money after each hand played so far, as the standings show them.
MoneyHistory MoneyHistoryOf(const MGlobal& globals);

} // namespace net
