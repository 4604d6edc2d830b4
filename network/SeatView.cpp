#include "network/SeatView.h"

namespace net {

SeatView BuildSeatView(const FullTable& table, SeatIndex seat)
{
    SeatView view;
    view.seat = seat;
    view.handNo = table.handNo;
    view.hand = table.hands[static_cast<std::size_t>(seat)];
    view.played = table.played;
    for (std::size_t s = 0; s < kSeatCount; ++s) {
        view.cardsLeft[s] = static_cast<int>(table.hands[s].size());
    }
    view.money = table.money;
    view.pot = table.pot;
    view.turn = table.turn;
    view.paid = table.paid;
    for (std::size_t s = 0; s < kSeatCount; ++s) {
        // A payment hides the seat's last card behind the sad face.
        view.lastCards[s] = table.paid[s] ? kNoCard : table.lastCards[s];
    }
    return view;
}

} // namespace net
