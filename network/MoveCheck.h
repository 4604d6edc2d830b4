#pragma once
// The host's check of a guest's move before the game sees it: a guest plays only for its own
// seat, on its own turn, a card it holds that the rule allows, and pays only when it has no such
// card.

#include "network/Messages.h"
#include "network/SeatView.h"

#include <optional>

namespace net {

// Nothing when the move may go to the game; otherwise why it is refused.
std::optional<Refusal> CheckMove(const FullTable& table, SeatIndex from, const GuestMessage& move);

} // namespace net
