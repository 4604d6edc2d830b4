#pragma once
// Keeps an address from guessing the table code: after kFreeTries wrong codes it must wait
// before it may offer another, a minute at first and twice as long after each further wrong code,
// up to an hour. A code offered during the wait is refused unread, even the right one. The right
// code outside a wait forgets the address's wrong ones.

#include <chrono>
#include <cstddef>
#include <string>
#include <unordered_map>

namespace net {

class CodeTries {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kFreeTries = 5;
    static constexpr std::chrono::seconds kFirstWait{60};
    static constexpr std::chrono::seconds kLongestWait{60 * 60};
    // The addresses remembered at once; older ones are forgotten a while after their last wrong
    // code. While that many are waiting, a new address waits too: the table is being guessed at
    // from everywhere.
    static constexpr std::size_t kMaxAddresses = 1024;
    static constexpr std::chrono::seconds kForgetAfter{2 * 60 * 60};

    enum class Outcome { Accepted, WrongCode, TryLater };
    struct Answer {
        Outcome outcome = Outcome::Accepted;
        // With TryLater: how long the address must still wait, rounded up to whole seconds.
        std::chrono::seconds retryAfter{0};
        bool operator==(const Answer&) const = default;
    };

    // The address offers a code, which the caller has compared already.
    Answer Offer(const std::string& address, bool codeIsRight, Clock::time_point now);

private:
    struct Record {
        int wrong = 0;
        Clock::time_point lastWrong{};
        Clock::time_point waitUntil{};
        std::chrono::seconds nextWait = kFirstWait;
    };
    void ForgetOld(Clock::time_point now);

    std::unordered_map<std::string, Record> mRecords;
};

} // namespace net
