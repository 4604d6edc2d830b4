#include "network/CodeTries.h"

#include <algorithm>

namespace net {

CodeTries::Answer CodeTries::Offer(const std::string& address, bool codeIsRight, Clock::time_point now)
{
    auto found = mRecords.find(address);
    if (found != mRecords.end() && now < found->second.waitUntil) {
        return {Outcome::TryLater, std::chrono::ceil<std::chrono::seconds>(found->second.waitUntil - now)};
    }
    if (codeIsRight) {
        if (found != mRecords.end()) {
            mRecords.erase(found);
        }
        return {Outcome::Accepted, {}};
    }
    if (found == mRecords.end()) {
        if (mRecords.size() >= kMaxAddresses) {
            ForgetOld(now);
        }
        if (mRecords.size() >= kMaxAddresses) {
            return {Outcome::TryLater, kFirstWait};
        }
        found = mRecords.emplace(address, Record{}).first;
    }
    Record& record = found->second;
    ++record.wrong;
    record.lastWrong = now;
    if (record.wrong < kFreeTries) {
        return {Outcome::WrongCode, {}};
    }
    record.waitUntil = now + record.nextWait;
    const std::chrono::seconds wait = record.nextWait;
    record.nextWait = std::min(record.nextWait * 2, kLongestWait);
    return {Outcome::TryLater, wait};
}

void CodeTries::ForgetOld(Clock::time_point now)
{
    std::erase_if(mRecords, [now](const auto& entry) {
        return now >= entry.second.waitUntil && now - entry.second.lastWrong >= kForgetAfter;
    });
}

} // namespace net
