// Every example frame in PROTOCOL.md reads, so the page cannot drift from the code.

#include "network/MessageCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

TEST(ProtocolPage, EveryExampleReads)
{
    std::ifstream file(SEVENS_PROTOCOL_PAGE);
    ASSERT_TRUE(file) << SEVENS_PROTOCOL_PAGE;
    std::stringstream text;
    text << file.rdbuf();
    const std::string page = text.str();

    const std::regex example(R"(`(\{"type":[^`]*\})`)");
    int examples = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), example); it != std::sregex_iterator(); ++it) {
        const std::string frame = (*it)[1];
        const auto asGuests = net::ReadGuestMessage(frame);
        const auto asHosts = net::ReadHostMessage(frame);
        EXPECT_TRUE(asGuests || asHosts) << frame << "\n" << asGuests.error << "\n" << asHosts.error;
        ++examples;
    }
    // Every message has at least one.
    EXPECT_GE(examples, 14);
}

} // namespace
