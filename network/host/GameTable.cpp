/*
 * Turns the host game's state into the protocol's whole-table picture and per-hand money history.
 * TableOf reads the held-card bit sets, the cards down, the pot, the hand number and the turn
 * record, and takes the turn seat from its caller. MoneyHistoryOf flattens the per-seat money
 * texts into one list, hand by hand.
 */
#include "network/host/GameTable.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace net {

FullTable TableOf(const SevensGame& game, SeatIndex turn)
{
    const GameState& state = game.State();
    FullTable table;
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        for (CardIndex card = 0; card < kCardCount; ++card) {
            // Bit `card` of a seat's held set marks that card as held: a set of 0b101 gives cards
            // 0 and 2, in rising order.
            if ((state.miHeld[seat] >> card) & 1) {
                table.hands[seat].push_back(card);
            }
        }
        table.money[seat] = state.miMoney[seat];
    }
    table.played = state.mvCardsPlayed;
    std::sort(table.played.begin(), table.played.end(), std::greater<>());
    table.pot = state.miPot;
    table.turn = turn;
    // Keeps the hand number inside 0..kMaxHands-1 whatever the game's counter holds.
    table.handNo = std::clamp<int>(state.miHandNo, 0, kMaxHands - 1);
    // Records run in order, so a later record overwrites an earlier one: a seat that lays after
    // paying shows its card and is no longer marked paid.
    for (const TurnRecord& record : state.mvTurns) {
        const auto seat = static_cast<std::size_t>(record.seat);
        if (record.card == kPaidPot) {
            table.paid[seat] = true;
        } else {
            table.lastCards[seat] = record.card;
            table.paid[seat] = false;
        }
    }
    return table;
}

MoneyHistory MoneyHistoryOf(const MGlobal& globals)
{
    MoneyHistory history;
    // Seat 0's history gives the number of hands; a shorter history counts 0 for the missing
    // hands, and a text that does not parse also leaves 0. The list runs hand-major: each hand's
    // seats in turn.
    const std::size_t hands = globals.gsMoneyHistory[0].size();
    for (std::size_t hand = 0; hand < hands; ++hand) {
        for (const auto& seatHistory : globals.gsMoneyHistory) {
            int money = 0;
            if (hand < seatHistory.size()) {
                const std::string& text = seatHistory[hand];
                std::from_chars(text.data(), text.data() + text.size(), money);
            }
            history.push_back(money);
        }
    }
    return history;
}

} // namespace net
