#include "network/TableCode.h"

#include "network/Messages.h"

#include <array>
#include <cstdio>
#include <random>

namespace net {

std::string NewTableCode()
{
    std::random_device source;
    std::uniform_int_distribution<int> digits(0, 999'999);
    std::array<char, kTableCodeDigits + 1> text{};
    std::snprintf(text.data(), text.size(), "%06d", digits(source));
    return std::string(text.data(), kTableCodeDigits);
}

bool SameTableCode(std::string_view offered, std::string_view tableCode)
{
    // Every byte of the table's code is looked at whatever the offer; only the lengths, which are
    // no secret, end the comparison early.
    if (offered.size() != tableCode.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < tableCode.size(); ++i) {
        difference = static_cast<unsigned char>(difference | (offered[i] ^ tableCode[i]));
    }
    return difference == 0;
}

} // namespace net
