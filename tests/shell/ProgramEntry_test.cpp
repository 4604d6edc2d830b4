// The entry's decisions: whether the desktop-shortcut offer is made, how an error that stops the
// entry is worded, and which system folder marks a system that gets the offer.

#include "platform/SystemInfo.h"
#include "shell/ProgramEntry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <system_error>

TEST(ProgramEntry, ShortcutOfferNeedsAllThreeConditions)
{
    struct Case {
        bool olderSystem, copyLink, linkExists;
        bool offer, desktopLookedAt;
    };
    const Case cases[] = {
        {true, true, false, true, true},
        {true, true, true, false, true},
        {true, false, false, false, true},
        // Another system never looks at the desktop.
        {false, true, false, false, false},
        {false, false, true, false, false},
    };
    for (const Case& c : cases) {
        bool lookedAt = false;
        const bool offer = OfferShortcut(c.olderSystem, c.copyLink, [&] {
            lookedAt = true;
            return c.linkExists;
        });
        EXPECT_EQ(offer, c.offer) << c.olderSystem << c.copyLink << c.linkExists;
        EXPECT_EQ(lookedAt, c.desktopLookedAt) << c.olderSystem << c.copyLink << c.linkExists;
    }
}

TEST(ProgramEntry, ErrorShownAsNumberAndDescription)
{
    const std::system_error denied(std::make_error_code(std::errc::permission_denied));
    EXPECT_EQ(EntryErrorText(denied), "13: Permission denied");
    EXPECT_EQ(EntryErrorText(std::runtime_error("no screen")), "0: no screen");
}

TEST(ProgramEntry, OlderSystemFolder)
{
    EXPECT_TRUE(IsOlderSystemFolder("C:\\WINDOWS\\SYSTEM"));
    EXPECT_TRUE(IsOlderSystemFolder("  c:\\Windows\\System "));
    EXPECT_FALSE(IsOlderSystemFolder("C:\\WINDOWS\\SYSTEM32"));
    EXPECT_FALSE(IsOlderSystemFolder("C:\\WINNT\\SYSTEM32"));
    EXPECT_FALSE(IsOlderSystemFolder(""));
}
