// Messages to frames. Fields go out in the order PROTOCOL.md lists them, "type" first, so that a
// frame in a log reads like the documentation.

#include "network/MessageCodec.h"
#include "network/WireNames.h"

#include <nlohmann/json.hpp>

namespace net {
namespace {

using Json = nlohmann::ordered_json;

template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments (clang 14).
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

Json Typed(const char* type)
{
    Json object = Json::object();
    object["type"] = type;
    return object;
}

std::string Dump(const Json& object)
{
    // A name that is not UTF-8 goes out with its bad bytes replaced rather than throwing: the
    // reader at the other end would refuse it whole.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PutSeats(Json& object, const Seats& seats)
{
    object["names"] = seats.names;
    object["levels"] = seats.levels;
}

Json Encode(const SeatView& view)
{
    Json object = Typed("view");
    object["seat"] = view.seat;
    object["handNo"] = view.handNo;
    object["hand"] = view.hand;
    object["played"] = view.played;
    object["cardsLeft"] = view.cardsLeft;
    object["money"] = view.money;
    object["pot"] = view.pot;
    object["turn"] = view.turn;
    object["lastCards"] = view.lastCards;
    object["paid"] = view.paid;
    return object;
}

Json Encode(const Refused& refused)
{
    Json object = Typed("refused");
    object["reason"] = RefusalName(refused.reason);
    object["hostProtocol"] = refused.hostProtocol;
    if (refused.reason == Refusal::Protocol) {
        object["guestProtocol"] = refused.guestProtocol;
    }
    if (refused.reason == Refusal::TryLater) {
        object["retryAfter"] = refused.retryAfterSeconds;
    }
    return object;
}

} // namespace

std::string EncodeGuestMessage(const GuestMessage& message)
{
    return Dump(std::visit(Overloaded{
                               [](const Hello& hello) {
                                   Json object = Typed("hello");
                                   object["protocol"] = hello.protocol;
                                   object["tableCode"] = hello.tableCode;
                                   object["name"] = hello.name;
                                   return object;
                               },
                               [](const PlayCard& play) {
                                   Json object = Typed("move");
                                   object["card"] = play.card;
                                   return object;
                               },
                               [](const PayPot&) {
                                   Json object = Typed("move");
                                   object["pay"] = true;
                                   return object;
                               },
                               [](const Bye&) { return Typed("bye"); },
                           },
                           message));
}

std::string EncodeHostMessage(const HostMessage& message)
{
    return Dump(std::visit(Overloaded{
                               [](const Welcome& welcome) {
                                   Json object = Typed("welcome");
                                   object["protocol"] = welcome.protocol;
                                   object["seat"] = welcome.seat;
                                   PutSeats(object, welcome.seats);
                                   return object;
                               },
                               [](const Seats& seats) {
                                   Json object = Typed("seats");
                                   PutSeats(object, seats);
                                   return object;
                               },
                               [](const Refused& refused) { return Encode(refused); },
                               [](const SeatView& view) { return Encode(view); },
                               [](const Turn& turn) {
                                   Json object = Typed("turn");
                                   object["seat"] = turn.seat;
                                   return object;
                               },
                               [](const Played& played) {
                                   Json object = Typed("played");
                                   object["seat"] = played.seat;
                                   object["card"] = played.card;
                                   return object;
                               },
                               [](const Paid& paid) {
                                   Json object = Typed("paid");
                                   object["seat"] = paid.seat;
                                   object["money"] = paid.money;
                                   object["pot"] = paid.pot;
                                   return object;
                               },
                               [](const HandOver& over) {
                                   Json object = Typed("handOver");
                                   object["winner"] = over.winner;
                                   object["pot"] = over.pot;
                                   object["history"] = over.history;
                                   return object;
                               },
                               [](const GameOver& over) {
                                   Json object = Typed("gameOver");
                                   object["history"] = over.history;
                                   return object;
                               },
                               [](const Ended& ended) {
                                   Json object = Typed("ended");
                                   object["reason"] = EndReasonName(ended.reason);
                                   return object;
                               },
                           },
                           message));
}

} // namespace net
