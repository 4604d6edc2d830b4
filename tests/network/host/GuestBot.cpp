#include "GuestBot.h"

#include "network/MessageCodec.h"
#include "network/MoveCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

GuestBot::GuestBot(std::string guestName, std::string tableCode) : name(std::move(guestName)), code(std::move(tableCode))
{
    connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) { OnText(text); });
    connect(&socket, &QWebSocket::disconnected, this, [this] { disconnected = true; });
}

void GuestBot::Join(const QUrl& url, int protocol)
{
    connect(&socket, &QWebSocket::connected, this, [this, protocol] {
        if (protocol == net::kProtocolVersion) {
            Send(net::Hello{protocol, code, name});
        } else {
            SendText(R"({"type":"hello","protocol":)" + std::to_string(protocol) + "}");
        }
    });
    socket.open(url);
}

void GuestBot::Send(const net::GuestMessage& message) { SendText(net::EncodeGuestMessage(message)); }

void GuestBot::SendText(const std::string& text) { socket.sendTextMessage(QString::fromStdString(text)); }

std::optional<net::GuestMessage> GuestBot::ChooseMove() const
{
    if (!hasView || view.turn != seat) {
        return std::nullopt;
    }
    net::FullTable table;
    table.hands[static_cast<std::size_t>(seat)] = view.hand;
    table.played = view.played;
    table.turn = seat;
    for (const CardIndex card : view.hand) {
        if (!net::CheckMove(table, seat, net::PlayCard{card})) {
            return net::PlayCard{card};
        }
    }
    if (!net::CheckMove(table, seat, net::PayPot{})) {
        return net::PayPot{};
    }
    // Before the Seven of Hearts is down, a seat without it has no move.
    return std::nullopt;
}

void GuestBot::OnText(const QString& text)
{
    const std::string frame = text.toStdString();
    frames.push_back(frame);
    const auto read = net::ReadHostMessage(frame);
    if (!read) {
        ++unreadable;
        return;
    }
    Apply(*read.message);
    CheckCards(frame);
    if (onMessage) {
        onMessage(*this, *read.message);
    }
    const bool myTurn = std::holds_alternative<net::Turn>(*read.message) || std::holds_alternative<net::SeatView>(*read.message);
    if (plays && myTurn) {
        if (const auto move = ChooseMove()) {
            Send(*move);
        }
    }
}

void GuestBot::Apply(const net::HostMessage& message)
{
    const auto at = [](SeatIndex s) { return static_cast<std::size_t>(s); };
    if (const auto* welcome = std::get_if<net::Welcome>(&message)) {
        welcomed = true;
        seat = welcome->seat;
    } else if (const auto* seen = std::get_if<net::SeatView>(&message)) {
        view = *seen;
        hasView = true;
    } else if (const auto* turn = std::get_if<net::Turn>(&message)) {
        view.turn = turn->seat;
    } else if (const auto* played = std::get_if<net::Played>(&message)) {
        // The table's order: highest card first.
        view.played.insert(std::upper_bound(view.played.begin(), view.played.end(), played->card, std::greater<>()),
                           played->card);
        view.lastCards[at(played->seat)] = played->card;
        view.paid[at(played->seat)] = false;
        --view.cardsLeft[at(played->seat)];
        if (played->seat == seat) {
            std::erase(view.hand, played->card);
        }
    } else if (const auto* paid = std::get_if<net::Paid>(&message)) {
        view.paid[at(paid->seat)] = true;
        view.lastCards[at(paid->seat)] = net::kNoCard;
        view.money[at(paid->seat)] = paid->money;
        view.pot = paid->pot;
    } else if (const auto* refused = std::get_if<net::Refused>(&message)) {
        refusals.push_back(*refused);
    } else if (const auto* end = std::get_if<net::Ended>(&message)) {
        ended = end->reason;
    } else if (std::holds_alternative<net::GameOver>(message)) {
        gameOver = true;
    }
}

void GuestBot::CheckCards(const std::string& frame)
{
    const nlohmann::json object = nlohmann::json::parse(frame);
    const auto check = [&](const nlohmann::json& value) {
        if (!value.is_number_integer() || value.get<int>() < 0) {
            return;
        }
        const CardIndex card = value.get<CardIndex>();
        ++cardsSeen;
        const bool own = std::find(view.hand.begin(), view.hand.end(), card) != view.hand.end();
        const bool down = std::find(view.played.begin(), view.played.end(), card) != view.played.end();
        if (!own && !down) {
            ++foreignCards;
        }
    };
    for (const char* key : {"hand", "played", "card", "lastCards"}) {
        if (!object.contains(key)) {
            continue;
        }
        if (object[key].is_array()) {
            for (const auto& value : object[key]) {
                check(value);
            }
        } else {
            check(object[key]);
        }
    }
}
