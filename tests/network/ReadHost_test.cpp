// A guest's reader of the host's frames. Each refused case spoils one field of a message that
// reads, so the case shows exactly which fault is caught.

#include "network/MessageCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using namespace net;
using nlohmann::json;

SeatView GoodView()
{
    SeatView view;
    view.seat = 2;
    view.handNo = 1;
    view.hand = {0, 5, 51};
    view.played = {26, 22, 30};
    view.cardsLeft = {10, 13, 3, 12};
    view.money = {190, 205, -15, 200};
    view.pot = 35;
    view.turn = 1;
    view.lastCards = {26, kNoCard, 30, kNoCard};
    view.paid = {false, true, false, false};
    return view;
}

const HostMessage kWelcome = Welcome{kProtocolVersion, 3, Seats{{"Ann", "Bob", "Cy", "Di"}, {2, 2, kPersonLevel, 2}}};

struct Spoiled {
    const char* name;
    HostMessage message;
    const char* field;
    // The field's new value; a discarded value removes the field.
    json value;
    const char* why;
};

const json kRemove = json(json::value_t::discarded);

std::vector<Spoiled> SpoiledCases()
{
    const HostMessage view = GoodView();
    const HostMessage tryLater = Refused{Refusal::TryLater, 1, 0, 60};
    const HostMessage protocol = Refused{Refusal::Protocol, 1, 2, 0};
    const HostMessage handOver = HandOver{0, 60, {190, 205, -15, 200}};
    return {
        {"WelcomeOfAnotherVersion", kWelcome, "protocol", 2, "\"protocol\""},
        {"WelcomeSeatFour", kWelcome, "seat", 4, "\"seat\""},
        {"ThreeNames", kWelcome, "names", json{"a", "b", "c"}, "\"names\""},
        {"NameTooLong", kWelcome, "names", json{"a", "b", "c", std::string(kMaxNameBytes + 1, 'd')}, "\"names\""},
        {"NameWithLineBreak", kWelcome, "names", json{"a", "b", "c\nd", "e"}, "\"names\""},
        {"LevelTooHigh", kWelcome, "levels", json{0, 1, 2, 4}, "\"levels\""},
        {"LevelBelowPerson", kWelcome, "levels", json{0, 1, 2, -2}, "\"levels\""},
        {"UnknownRefusal", tryLater, "reason", "because", "unknown reason"},
        {"TryLaterWithoutWait", tryLater, "retryAfter", kRemove, "missing field \"retryAfter\""},
        {"TryLaterNoWait", tryLater, "retryAfter", 0, "\"retryAfter\""},
        {"ProtocolWithoutGuests", protocol, "guestProtocol", kRemove, "missing field \"guestProtocol\""},
        {"WrongCodeWithWait", Refused{Refusal::WrongCode}, "retryAfter", 5, "unexpected field \"retryAfter\""},
        {"ViewSeatNegative", view, "seat", -1, "\"seat\""},
        {"ViewHandNoTooHigh", view, "handNo", kMaxHands, "\"handNo\""},
        {"HandOfFourteen", view, "hand", json{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}, "\"hand\""},
        {"HandCardTwice", view, "hand", json{0, 0, 5}, "twice"},
        {"HandNotItsCount", view, "hand", json{0, 5}, "count of cards"},
        {"CardHeldAndDown", view, "hand", json{0, 5, 26}, "both in the hand and on the table"},
        {"PlayedCardTwice", view, "played", json{26, 22, 26}, "twice"},
        {"PlayedNotCards", view, "played", json{26, 22, 52}, "\"played\""},
        {"CountsOfThreeSeats", view, "cardsLeft", json{1, 2, 3}, "\"cardsLeft\""},
        {"CountOverThirteen", view, "cardsLeft", json{14, 13, 3, 12}, "\"cardsLeft\""},
        {"MoneyOver16Bits", view, "money", json{190, 205, -15, 40000}, "\"money\""},
        {"PotNegative", view, "pot", -5, "\"pot\""},
        {"TurnFour", view, "turn", 4, "\"turn\""},
        {"PaidAndLastCard", view, "lastCards", json{26, 22, 30, kNoCard}, "paid shows a last card"},
        {"LastCardNotDown", view, "lastCards", json{26, kNoCard, 30, 40}, "not on the table"},
        {"PaidNotBool", view, "paid", json{0, 1, 0, 0}, "\"paid\""},
        {"ViewWithExtraField", view, "hands", json{1}, "unexpected field \"hands\""},
        {"PlayedSeatFour", Played{1, 3}, "seat", 4, "\"seat\""},
        {"PaidMoneyOver16Bits", Paid{1, 100, 40}, "money", 32768, "\"money\""},
        {"HistoryNotInFours", handOver, "history", json{1, 2, 3, 4, 5}, "\"history\""},
        {"HistoryEmpty", handOver, "history", json::array(), "\"history\""},
        {"HistoryOfFiveHands", handOver, "history", json(std::vector<int>(20, 1)), "\"history\""},
        {"UnknownEnd", Ended{EndReason::Flood}, "reason", "bored", "unknown reason"},
        {"UnknownType", Turn{1}, "type", "move", "unknown type \"move\""},
    };
}

class HostReaderRefuses : public ::testing::TestWithParam<Spoiled> {};

TEST_P(HostReaderRefuses, TheSpoiledField)
{
    const Spoiled& c = GetParam();
    json object = json::parse(EncodeHostMessage(c.message));
    ASSERT_TRUE(ReadHostMessage(object.dump())) << "the unspoiled message reads";
    if (c.value.is_discarded()) {
        object.erase(c.field);
    } else {
        object[c.field] = c.value;
    }
    const auto read = ReadHostMessage(object.dump());
    ASSERT_FALSE(read) << object.dump();
    EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(Messages, HostReaderRefuses, ::testing::ValuesIn(SpoiledCases()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(HostReader, RefusesFramesOverTheLimitAndNotJson)
{
    std::string big = EncodeHostMessage(Turn{1});
    big.resize(kMaxFrameBytes + 1, ' ');
    EXPECT_NE(ReadHostMessage(big).error.find("over the limit"), std::string::npos);
    EXPECT_NE(ReadHostMessage("{\"type\":\"ended\",\"reason\":\"\xfe\"}").error.find("UTF-8"), std::string::npos);
    EXPECT_NE(ReadHostMessage(R"({"type":"turn","seat":1,"x":{"y":1}})").error.find("too deep"), std::string::npos);
}

// A view between hands has nobody's turn; money may run below nothing at the end of a game.
TEST(HostReader, TakesTheEdgesOfAView)
{
    SeatView view = GoodView();
    view.turn = kNoSeat;
    view.money = {kMinMoney, kMaxMoney, 0, -1};
    view.hand.clear();
    view.cardsLeft[2] = 0;
    const auto read = ReadHostMessage(EncodeHostMessage(view));
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(std::get<SeatView>(*read.message), view);
}

// The refusal of another version must read in every version: its fields are fixed.
TEST(HostReader, ReadsTheRefusalOfAnotherVersion)
{
    const auto read = ReadHostMessage(R"({"type":"refused","reason":"protocol","hostProtocol":3,"guestProtocol":1})");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(std::get<Refused>(*read.message), (Refused{Refusal::Protocol, 3, 1, 0}));
}

} // namespace
