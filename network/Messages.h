#pragma once
// The messages of the table protocol, one JSON object per WebSocket text frame (see PROTOCOL.md).
// Seats and cards are numbered as everywhere in the program; each guest turns the table so that
// its own seat is at the bottom.

#include "engine/CardTypes.h"
#include "network/SeatView.h"

#include <array>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace net {

// A guest of another version is refused with both numbers; hello's "protocol" field and the
// refused message keep their shape in every version so that the refusal always reads.
constexpr int kProtocolVersion = 1;

// Limits of what a reader accepts. The biggest honest frame, a view, is under 1 KiB.
constexpr std::size_t kMaxFrameBytes = 16 * 1024;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kTableCodeDigits = 6;
// A game is four hands.
constexpr int kMaxHands = 4;
// Money is kept in 16 bits by the game.
constexpr int kMinMoney = -32768;
constexpr int kMaxMoney = 32767;
// Each seat at a computer level (0 Easy .. 3 Expert) or a person.
constexpr int kPersonLevel = -1;
constexpr int kMaxLevel = 3;

// Why the host refused a frame. Joining: Protocol, WrongCode, TryLater, TableFull (the host then
// closes). A frame it could not read: Malformed. A move: the last four (the game goes on).
enum class Refusal {
    Protocol,
    WrongCode,
    TryLater,
    TableFull,
    Malformed,
    NotYourTurn,
    NotHeld,
    NotPlayable,
    MustPlay,
};

// Why the host closes a guest's connection.
enum class EndReason {
    HostClosed,
    Flood,
};

// --- Guest to host -------------------------------------------------------------------------------

// The first message. A hello of another protocol version reads with only `protocol` filled in.
struct Hello {
    int protocol = kProtocolVersion;
    std::string tableCode;
    std::string name;
    bool operator==(const Hello&) const = default;
};
// The guest lays a card of its hand.
struct PlayCard {
    CardIndex card = 0;
    bool operator==(const PlayCard&) const = default;
};
// The guest has no card to lay and pays the pot.
struct PayPot {
    bool operator==(const PayPot&) const = default;
};
// The guest leaves the table.
struct Bye {
    bool operator==(const Bye&) const = default;
};

using GuestMessage = std::variant<Hello, PlayCard, PayPot, Bye>;

// --- Host to guest -------------------------------------------------------------------------------

// Who sits where: the name each seat's panel shows and its level (kPersonLevel for a person).
struct Seats {
    std::array<std::string, kSeatCount> names;
    std::array<int, kSeatCount> levels{};
    bool operator==(const Seats&) const = default;
};
// The guest is seated.
struct Welcome {
    int protocol = kProtocolVersion;
    SeatIndex seat = 0;
    Seats seats;
    bool operator==(const Welcome&) const = default;
};
struct Refused {
    Refusal reason = Refusal::Malformed;
    int hostProtocol = kProtocolVersion;
    // Only with Refusal::Protocol.
    int guestProtocol = 0;
    // Only with Refusal::TryLater: whole seconds, rounded up.
    int retryAfterSeconds = 0;
    bool operator==(const Refused&) const = default;
};
// The seat's turn begins.
struct Turn {
    SeatIndex seat = 0;
    bool operator==(const Turn&) const = default;
};
// A seat laid a card.
struct Played {
    SeatIndex seat = 0;
    CardIndex card = 0;
    bool operator==(const Played&) const = default;
};
// A seat paid the pot; its money and the pot after the payment.
struct Paid {
    SeatIndex seat = 0;
    int money = 0;
    int pot = 0;
    bool operator==(const Paid&) const = default;
};
// The money of the four seats after each hand played so far, four numbers a hand in seat order:
// the standings the hand-over and game-over dialogs show.
using MoneyHistory = std::vector<int>;
// A hand is won: the winner collected `pot`.
struct HandOver {
    SeatIndex winner = 0;
    int pot = 0;
    MoneyHistory history;
    bool operator==(const HandOver&) const = default;
};
struct GameOver {
    MoneyHistory history;
    bool operator==(const GameOver&) const = default;
};
// The host closes the connection.
struct Ended {
    EndReason reason = EndReason::HostClosed;
    bool operator==(const Ended&) const = default;
};

using HostMessage = std::variant<Welcome, Seats, Refused, SeatView, Turn, Played, Paid, HandOver, GameOver, Ended>;

} // namespace net
