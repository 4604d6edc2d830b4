#pragma once
// The names the reasons travel under. The guest shows its own text for each; the host's log
// shows the name.

#include "network/Messages.h"

#include <optional>
#include <string_view>

namespace net {

std::string_view RefusalName(Refusal reason);
std::optional<Refusal> RefusalFromName(std::string_view name);

std::string_view EndReasonName(EndReason reason);
std::optional<EndReason> EndReasonFromName(std::string_view name);

} // namespace net
