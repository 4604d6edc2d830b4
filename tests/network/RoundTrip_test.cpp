// Every message, written and read back, is the message it was: the two sides agree on every field.

#include "network/MessageCodec.h"

#include <gtest/gtest.h>

namespace {

using namespace net;

TEST(RoundTrip, GuestMessages)
{
    const std::vector<GuestMessage> messages{
        Hello{kProtocolVersion, "000000", "Ann"},
        Hello{kProtocolVersion, "999999", "J\xc3\xbcrgen \"the \\ dealer\""},
        PlayCard{0},
        PlayCard{kSevenOfHearts},
        PlayCard{kCardCount - 1},
        PayPot{},
        Bye{},
    };
    for (const auto& message : messages) {
        const std::string frame = EncodeGuestMessage(message);
        const auto read = ReadGuestMessage(frame);
        ASSERT_TRUE(read) << frame << ": " << read.error;
        EXPECT_EQ(*read.message, message) << frame;
    }
}

TEST(RoundTrip, HostMessages)
{
    SeatView view;
    view.seat = 3;
    view.handNo = kMaxHands - 1;
    view.hand = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    view.cardsLeft = {13, 13, 13, 13};
    view.money = {200, 200, 200, 200};
    view.pot = 20;
    view.turn = 0;

    SeatView late = view;
    late.hand = {0};
    late.played = {26, 22, 30, 18, 27};
    late.cardsLeft = {0, 4, 2, 1};
    late.lastCards = {18, kNoCard, 27, kNoCard};
    late.paid = {false, true, false, true};
    late.turn = kNoSeat;

    const Seats seats{{"Ann", "", "\xe5\xa4\xa7\xe5\xb1\xb1", "Di"}, {0, 3, kPersonLevel, kPersonLevel}};
    const std::vector<HostMessage> messages{
        Welcome{kProtocolVersion, 0, seats},
        seats,
        Refused{Refusal::Protocol, kProtocolVersion, 9, 0},
        Refused{Refusal::TryLater, kProtocolVersion, 0, 120},
        Refused{Refusal::WrongCode},
        Refused{Refusal::TableFull},
        Refused{Refusal::Malformed},
        Refused{Refusal::NotYourTurn},
        Refused{Refusal::NotHeld},
        Refused{Refusal::NotPlayable},
        Refused{Refusal::MustPlay},
        view,
        late,
        Turn{2},
        Played{1, kSevenOfHearts},
        Paid{3, -5, 45},
        HandOver{2, 65, {190, 185, 245, 180}},
        GameOver{std::vector<int>(kSeatCount * kMaxHands, -7)},
        Ended{EndReason::HostClosed},
        Ended{EndReason::Flood},
    };
    for (const auto& message : messages) {
        const std::string frame = EncodeHostMessage(message);
        const auto read = ReadHostMessage(frame);
        ASSERT_TRUE(read) << frame << ": " << read.error;
        EXPECT_EQ(*read.message, message) << frame;
    }
}

// Each reader knows only the other side's messages.
TEST(RoundTrip, ReadersDoNotTakeTheirOwnSidesMessages)
{
    EXPECT_FALSE(ReadHostMessage(EncodeGuestMessage(PlayCard{3})));
    EXPECT_FALSE(ReadGuestMessage(EncodeHostMessage(Played{3, 3})));
}

} // namespace
