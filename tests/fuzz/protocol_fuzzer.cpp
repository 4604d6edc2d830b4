// The table protocol as a hostile guest (or host) may drive it: any bytes as a frame to both
// readers, and the same bytes as a sequence of moves, arrival times and code offers to the host's
// guards. Besides the sanitizers' checks: whatever reads writes back to a frame that reads as the
// same message; the move check lets through only a move the rule allows; the flood limiter never
// lets more through than its rate and burst; an address never gets more wrong codes than its free
// tries, nor an answer inside its wait.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <string_view>

#include "network/CodeTries.h"
#include "network/FloodLimiter.h"
#include "network/MessageCodec.h"
#include "network/MoveCheck.h"
#include "network/TableCode.h"
#include "tests/network/RandomTable.h"

namespace {

using namespace net;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "protocol fuzzer: %s: %s\n", what, detail.c_str());
    std::abort();
}

template <typename Message, typename Read, typename Encode>
void CheckRoundTrip(std::string_view frame, Read read, Encode encode)
{
    const auto first = read(frame);
    if (!first) {
        if (first.error.empty()) {
            Fail("refused without a reason", std::string(frame.substr(0, 200)));
        }
        return;
    }
    const std::string written = encode(*first.message);
    const auto again = read(written);
    if (!again || !(*again.message == *first.message)) {
        Fail("does not read back as itself", written + " / " + again.error);
    }
}

// A table dealt from the bytes, some cards of each hand already down.
FullTable TableFrom(std::string_view data)
{
    std::seed_seq seed(data.begin(), data.end());
    std::mt19937 random(seed);
    return RandomTable(random);
}

bool IsDown(const FullTable& table, CardIndex card)
{
    return std::find(table.played.begin(), table.played.end(), card) != table.played.end();
}

// The rule written out a second way: a Seven, or the next rank out from a suit's run.
bool Fits(const FullTable& table, CardIndex card)
{
    if (!IsDown(table, kSevenOfHearts)) {
        return card == kSevenOfHearts;
    }
    if (IsSeven(card)) {
        return true;
    }
    const CardIndex towardSeven = CardRank(card) < 6 ? card + kRankStep : card - kRankStep;
    return IsDown(table, towardSeven);
}

void CheckMoves(std::string_view data, const GuestMessage& move)
{
    const FullTable table = TableFrom(data);
    for (SeatIndex from = kNoSeat; from <= kSeatCount; ++from) {
        if (CheckMove(table, from, move).has_value()) {
            continue;
        }
        if (from != table.turn) {
            Fail("a move out of turn", std::to_string(from));
        }
        const CardList& hand = table.hands[static_cast<std::size_t>(from)];
        if (const auto* play = std::get_if<PlayCard>(&move)) {
            if (std::find(hand.begin(), hand.end(), play->card) == hand.end() || !Fits(table, play->card)) {
                Fail("a card not held or that does not fit", std::to_string(play->card));
            }
        } else if (std::any_of(hand.begin(), hand.end(), [&](CardIndex c) { return Fits(table, c); }) ||
                   !IsDown(table, kSevenOfHearts)) {
            Fail("a payment while a card fits", EncodeGuestMessage(move));
        }
    }
}

void CheckFlood(std::string_view data)
{
    FloodLimiter limiter;
    const Clock::time_point start = Clock::time_point{} + std::chrono::hours(1);
    Clock::time_point now = start;
    long admitted = 0;
    bool refused = false;
    for (const char c : data) {
        now += std::chrono::milliseconds(static_cast<unsigned char>(c) % 64);
        const bool admit = limiter.Admit(now);
        if (admit && refused) {
            Fail("admitted after a refusal", "");
        }
        refused = refused || !admit;
        admitted += admit;
        const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        if (admitted > FloodLimiter::kBurst + elapsedMs * FloodLimiter::kPerSecond / 1000) {
            Fail("more than the rate and the burst", std::to_string(admitted));
        }
    }
}

void CheckCodeTries(std::string_view data)
{
    CodeTries tries;
    Clock::time_point now = Clock::time_point{} + std::chrono::hours(1);
    std::map<std::string, int> wrongInARow;
    std::map<std::string, Clock::time_point> waitUntil;
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        const std::string address = "10.0.0." + std::to_string(byte & 3);
        now += std::chrono::seconds(byte >> 3) * (byte >> 3);
        const auto answer = tries.Offer(address, (byte & 4) != 0, now);
        if (now < waitUntil[address] && answer.outcome != CodeTries::Outcome::TryLater) {
            Fail("answered inside the wait", address);
        }
        switch (answer.outcome) {
        case CodeTries::Outcome::Accepted:
            wrongInARow[address] = 0;
            break;
        case CodeTries::Outcome::WrongCode:
            if (++wrongInARow[address] >= CodeTries::kFreeTries) {
                Fail("more wrong codes than the free tries", address);
            }
            break;
        case CodeTries::Outcome::TryLater:
            if (answer.retryAfter <= std::chrono::seconds(0) || answer.retryAfter > CodeTries::kLongestWait) {
                Fail("a wait out of range", std::to_string(answer.retryAfter.count()));
            }
            waitUntil[address] = std::max(waitUntil[address], now + answer.retryAfter - std::chrono::seconds(1));
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    CheckRoundTrip<GuestMessage>(data, ReadGuestMessage, EncodeGuestMessage);
    CheckRoundTrip<HostMessage>(data, ReadHostMessage, EncodeHostMessage);

    const auto move = ReadGuestMessage(data);
    if (move) {
        CheckMoves(data, *move.message);
    }
    CheckFlood(data);
    CheckCodeTries(data);

    const std::string_view offered = data.substr(0, kTableCodeDigits);
    if (SameTableCode(offered, "123456") != (offered == "123456")) {
        Fail("codes compared wrongly", std::string(offered));
    }
    return 0;
}
