#pragma once
// Messages to frames and back. The readers are strict: a frame is read only when it is exactly
// one message of this protocol, with every field present, of its type and in its range, and
// nothing else. They never throw; a frame they refuse comes back with a one-line reason for the
// log.

#include "network/Messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace net {

template <typename Message> struct ReadResult {
    std::optional<Message> message;
    // Empty when the frame was read.
    std::string error;
    explicit operator bool() const { return message.has_value(); }
};

std::string EncodeGuestMessage(const GuestMessage& message);
std::string EncodeHostMessage(const HostMessage& message);

// What the host reads from a guest.
ReadResult<GuestMessage> ReadGuestMessage(std::string_view frame) noexcept;
// What a guest reads from the host.
ReadResult<HostMessage> ReadHostMessage(std::string_view frame) noexcept;

} // namespace net
