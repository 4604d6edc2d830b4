// What a guest reads from the host. The guest draws its table from these, so a view that does not
// hang together (a hand of another size than its count, a card both held and down) is refused
// rather than drawn.

#include "network/FrameReader.h"
#include "network/MessageCodec.h"
#include "network/WireNames.h"

#include <algorithm>
#include <array>
#include <climits>
#include <exception>

namespace net {
namespace {

constexpr std::size_t kMaxTypeBytes = 16;
constexpr int kCardsInHand = kCardCount / kSeatCount;
// Longer waits than a day are not sent.
constexpr int kMaxRetryAfterSeconds = 24 * 60 * 60;

bool ReadSeats(FieldReader& fields, Seats& seats)
{
    return fields.SeatTexts("names", kMaxNameBytes, seats.names) &&
           fields.SeatInts("levels", kPersonLevel, kMaxLevel, seats.levels);
}

std::optional<HostMessage> ReadWelcome(FieldReader& fields)
{
    Welcome welcome;
    if (!fields.Int("protocol", kProtocolVersion, kProtocolVersion, welcome.protocol) ||
        !fields.Seat("seat", welcome.seat) || !ReadSeats(fields, welcome.seats)) {
        return std::nullopt;
    }
    return welcome;
}

std::optional<HostMessage> ReadRefused(FieldReader& fields)
{
    Refused refused;
    std::string name;
    if (!fields.Text("reason", 1, kMaxTypeBytes, name)) {
        return std::nullopt;
    }
    const auto reason = RefusalFromName(name);
    if (!reason) {
        fields.Fail("unknown reason " + Quoted(name));
        return std::nullopt;
    }
    refused.reason = *reason;
    if (!fields.Int("hostProtocol", 1, INT_MAX, refused.hostProtocol)) {
        return std::nullopt;
    }
    if (refused.reason == Refusal::Protocol && !fields.Int("guestProtocol", 1, INT_MAX, refused.guestProtocol)) {
        return std::nullopt;
    }
    if (refused.reason == Refusal::TryLater &&
        !fields.Int("retryAfter", 1, kMaxRetryAfterSeconds, refused.retryAfterSeconds)) {
        return std::nullopt;
    }
    return refused;
}

// Whether the parts of a view agree with each other.
bool CheckView(FieldReader& fields, const SeatView& view)
{
    std::uint64_t down = 0;
    for (const CardIndex card : view.played) {
        down |= std::uint64_t{1} << card;
    }
    for (const CardIndex card : view.hand) {
        if ((down >> card) & 1) {
            return fields.Fail("card " + std::to_string(card) + " both in the hand and on the table");
        }
    }
    if (static_cast<int>(view.hand.size()) != view.cardsLeft[static_cast<std::size_t>(view.seat)]) {
        return fields.Fail("the hand's size is not the seat's count of cards");
    }
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        const CardIndex last = view.lastCards[seat];
        if (view.paid[seat] && last != kNoCard) {
            return fields.Fail("a seat that paid shows a last card");
        }
        if (last != kNoCard && !((down >> last) & 1)) {
            return fields.Fail("a last card that is not on the table");
        }
    }
    return true;
}

std::optional<HostMessage> ReadView(FieldReader& fields)
{
    SeatView view;
    if (!fields.Seat("seat", view.seat) || !fields.Int("handNo", 0, kMaxHands - 1, view.handNo) ||
        !fields.Cards("hand", kCardsInHand, view.hand) || !fields.Cards("played", kCardCount, view.played) ||
        !fields.SeatInts("cardsLeft", 0, kCardsInHand, view.cardsLeft) ||
        !fields.SeatInts("money", kMinMoney, kMaxMoney, view.money) || !fields.Int("pot", 0, kMaxMoney, view.pot) ||
        !fields.SeatOrNone("turn", view.turn) || !fields.SeatInts("lastCards", kNoCard, kCardCount - 1, view.lastCards) ||
        !fields.SeatBools("paid", view.paid) || !CheckView(fields, view)) {
        return std::nullopt;
    }
    return view;
}

bool ReadHistory(FieldReader& fields, MoneyHistory& history)
{
    return fields.Ints("history", kSeatCount, kSeatCount * kMaxHands, kSeatCount, kMinMoney, kMaxMoney, history);
}

std::optional<HostMessage> ReadOne(FieldReader& fields, const std::string& type)
{
    if (type == "welcome") {
        return ReadWelcome(fields);
    }
    if (type == "seats") {
        Seats seats;
        return ReadSeats(fields, seats) ? std::optional<HostMessage>(seats) : std::nullopt;
    }
    if (type == "refused") {
        return ReadRefused(fields);
    }
    if (type == "view") {
        return ReadView(fields);
    }
    if (type == "turn") {
        Turn turn;
        return fields.Seat("seat", turn.seat) ? std::optional<HostMessage>(turn) : std::nullopt;
    }
    if (type == "played") {
        Played played;
        return fields.Seat("seat", played.seat) && fields.Card("card", played.card)
                   ? std::optional<HostMessage>(played)
                   : std::nullopt;
    }
    if (type == "paid") {
        Paid paid;
        return fields.Seat("seat", paid.seat) && fields.Int("money", kMinMoney, kMaxMoney, paid.money) &&
                       fields.Int("pot", 0, kMaxMoney, paid.pot)
                   ? std::optional<HostMessage>(paid)
                   : std::nullopt;
    }
    if (type == "handOver") {
        HandOver over;
        return fields.Seat("winner", over.winner) && fields.Int("pot", 0, kMaxMoney, over.pot) &&
                       ReadHistory(fields, over.history)
                   ? std::optional<HostMessage>(over)
                   : std::nullopt;
    }
    if (type == "gameOver") {
        GameOver over;
        return ReadHistory(fields, over.history) ? std::optional<HostMessage>(over) : std::nullopt;
    }
    if (type == "ended") {
        std::string name;
        if (!fields.Text("reason", 1, kMaxTypeBytes, name)) {
            return std::nullopt;
        }
        const auto reason = EndReasonFromName(name);
        if (!reason) {
            fields.Fail("unknown reason " + Quoted(name));
            return std::nullopt;
        }
        return Ended{*reason};
    }
    return std::nullopt;
}

constexpr std::array<std::string_view, 10> kTypes{"welcome", "seats", "refused",  "view",     "turn",
                                                  "played",  "paid",  "handOver", "gameOver", "ended"};

ReadResult<HostMessage> Read(std::string_view frame)
{
    ReadResult<HostMessage> result;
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
    if (std::find(kTypes.begin(), kTypes.end(), type) == kTypes.end()) {
        result.error = "unknown type " + Quoted(type);
        return result;
    }
    std::optional<HostMessage> message = ReadOne(fields, type);
    if (message && fields.Finish()) {
        result.message = std::move(message);
    } else {
        result.error = type + ": " + fields.Error();
    }
    return result;
}

} // namespace

ReadResult<HostMessage> ReadHostMessage(std::string_view frame) noexcept
{
    try {
        return Read(frame);
    } catch (const std::exception& failure) {
        // Only running out of memory gets here; the frame is refused like any other.
        ReadResult<HostMessage> result;
        result.error = std::string("cannot read: ") + failure.what();
        return result;
    }
}

} // namespace net
