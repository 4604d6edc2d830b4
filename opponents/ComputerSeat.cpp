#include "opponents/ComputerSeat.h"

#include "opponents/OpponentChoice.h"

std::optional<Move> ComputerSeat::TakeTurn(const SeatTurn& turn)
{
    const PlayCandidates& candidates = turn.candidates;
    if (candidates.nLowCount + candidates.nHighCount == 0) {
        return Move::PayPot();
    }
    if (!turn.sevenOfHeartsDown) {
        // Its one card is the Seven of Hearts: there is nothing to choose, and nothing is drawn.
        return Move::Lay(kSevenOfHearts);
    }
    return Move::Lay(ChooseCard(mLevel, turn.held, candidates, &turn.record));
}
