#include "network/MoveCheck.h"

#include "engine/PlayRule.h"

#include <algorithm>

namespace net {
namespace {

// The cards the seat may lay now. The game opens with the Seven of Hearts and nothing else;
// after that the rule of the runs decides.
CardList LegalCards(const FullTable& table, SeatIndex seat)
{
    const CardList& hand = table.hands[static_cast<std::size_t>(seat)];
    PlayedCards down;
    for (const CardIndex card : table.played) {
        down.Add(card);
    }
    CardList legal;
    if (!down.Has(kSevenOfHearts)) {
        if (std::find(hand.begin(), hand.end(), kSevenOfHearts) != hand.end()) {
            legal.push_back(kSevenOfHearts);
        }
        return legal;
    }
    FindUserPlayable(hand, down, legal);
    return legal;
}

} // namespace

std::optional<Refusal> CheckMove(const FullTable& table, SeatIndex from, const GuestMessage& move)
{
    if (from < 0 || from >= kSeatCount || table.turn != from) {
        return Refusal::NotYourTurn;
    }
    const CardList legal = LegalCards(table, from);
    if (const auto* play = std::get_if<PlayCard>(&move)) {
        const CardList& hand = table.hands[static_cast<std::size_t>(from)];
        if (std::find(hand.begin(), hand.end(), play->card) == hand.end()) {
            return Refusal::NotHeld;
        }
        if (std::find(legal.begin(), legal.end(), play->card) == legal.end()) {
            return Refusal::NotPlayable;
        }
        return std::nullopt;
    }
    if (std::holds_alternative<PayPot>(move)) {
        if (!legal.empty()) {
            return Refusal::MustPlay;
        }
        // Before the opening Seven is down a seat without it has no turn at all: it neither lays
        // nor pays.
        const bool opened = std::find(table.played.begin(), table.played.end(), kSevenOfHearts) != table.played.end();
        return opened ? std::nullopt : std::optional<Refusal>(Refusal::NotYourTurn);
    }
    // A hello or a bye is no move.
    return Refusal::Malformed;
}

} // namespace net
