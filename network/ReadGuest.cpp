// What the host reads from a guest: hello, move, bye.

#include "network/FrameReader.h"
#include "network/MessageCodec.h"

#include <algorithm>
#include <climits>
#include <exception>

namespace net {
namespace {

constexpr std::size_t kMaxTypeBytes = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<GuestMessage> ReadHello(FieldReader& fields)
{
    Hello hello;
    if (!fields.Int("protocol", 1, INT_MAX, hello.protocol)) {
        return std::nullopt;
    }
    // Whatever else another version's hello holds, its number is enough to refuse it by name.
    if (hello.protocol != kProtocolVersion) {
        return hello;
    }
    if (!fields.Text("tableCode", kTableCodeDigits, kTableCodeDigits, hello.tableCode) ||
        !fields.Text("name", 1, kMaxNameBytes, hello.name)) {
        return std::nullopt;
    }
    if (!std::all_of(hello.tableCode.begin(), hello.tableCode.end(), IsDigit)) {
        fields.Fail("\"tableCode\" is not six digits");
        return std::nullopt;
    }
    return hello;
}

std::optional<GuestMessage> ReadMove(FieldReader& fields)
{
    if (fields.Has("pay")) {
        if (!fields.True("pay")) {
            return std::nullopt;
        }
        return PayPot{};
    }
    PlayCard play;
    if (!fields.Card("card", play.card)) {
        return std::nullopt;
    }
    return play;
}

ReadResult<GuestMessage> Read(std::string_view frame)
{
    ReadResult<GuestMessage> result;
    ParsedFrame parsed = ParseFrame(frame);
    if (!parsed.error.empty()) {
        result.error = std::move(parsed.error);
        return result;
    }
    FieldReader fields(parsed.object);
    std::string type;
    if (!fields.Text("type", 1, kMaxTypeBytes, type)) {
        result.error = fields.Error();
        return result;
    }
    std::optional<GuestMessage> message;
    if (type == "hello") {
        message = ReadHello(fields);
        if (message && std::get<Hello>(*message).protocol != kProtocolVersion) {
            result.message = std::move(message);
            return result;
        }
    } else if (type == "move") {
        message = ReadMove(fields);
    } else if (type == "bye") {
        message = Bye{};
    } else {
        result.error = "unknown type " + Quoted(type);
        return result;
    }
    if (message && fields.Finish()) {
        result.message = std::move(message);
    } else {
        result.error = type + ": " + fields.Error();
    }
    return result;
}

} // namespace

ReadResult<GuestMessage> ReadGuestMessage(std::string_view frame) noexcept
{
    try {
        return Read(frame);
    } catch (const std::exception& failure) {
        // Only running out of memory gets here; the frame is refused like any other.
        ReadResult<GuestMessage> result;
        result.error = std::string("cannot read: ") + failure.what();
        return result;
    }
}

} // namespace net
