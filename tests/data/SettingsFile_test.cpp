#include "GameFolder.h"
#include "data/SettingsFile.h"
#include "data/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace std::string_literals;

// The settings before Ini_Load, as the main window sets them up.
constexpr std::int32_t kStartUserID = 42;
constexpr const char* kStartDBPath = "/start";
constexpr bool kStartSound = false;
constexpr std::int32_t kStartSpeed = 5000;
constexpr bool kStartAnimals = true;

struct LineCase {
    const char* name;
    std::string content;
    std::int32_t userID = kStartUserID;
    std::string dbPath = kStartDBPath;
    bool sound = kStartSound;
    std::int32_t speed = kStartSpeed;
    bool animals = kStartAnimals;
    int overflows = 0;
};

LineCase Case(const char* name, std::string content)
{
    LineCase c;
    c.name = name;
    c.content = std::move(content);
    return c;
}

std::vector<LineCase> LineCases()
{
    std::vector<LineCase> cases;
    auto add = [&](LineCase c) { cases.push_back(std::move(c)); };

    { auto c = Case("BlanksAroundEquals", "soundon = TRUE\r\n"); c.sound = true; add(c); }
    { auto c = Case("TrueOnlyInCapitals", "soundon=TRUE\r\nsoundon=True\r\n"); c.sound = false; add(c); }
    { auto c = Case("KeyIsCaseSensitive", "Soundon=TRUE\r\nANIMALS=FALSE\r\n"); add(c); }
    { auto c = Case("OnlySevenCharactersCompared", "user_idx=5\r\n"); c.userID = 5; add(c); }
    { auto c = Case("NoEqualsTakesWholeLine", "animalsTRUE\r\n"); c.animals = false; add(c); }
    { auto c = Case("AnimalsFalse", "animals=FALSE\r\n"); c.animals = false; add(c); }
    { auto c = Case("EmptySpeedIsZero", "animspd=\r\n"); c.speed = 0; add(c); }
    { auto c = Case("SpeedRounded", "animspd=12.6\r\n"); c.speed = 13000; add(c); }
    { auto c = Case("HalfRoundsToEvenDown", "animspd=12.5\r\n"); c.speed = 12000; add(c); }
    { auto c = Case("HalfRoundsToEvenUp", "animspd=13.5\r\n"); c.speed = 14000; add(c); }
    { auto c = Case("UserIDHalfToEven", "user_id=6.5\r\n"); c.userID = 6; add(c); }
    { auto c = Case("BlanksInsideNumberIgnored", "animspd= 1 2 \r\n"); c.speed = 12000; add(c); }
    { auto c = Case("LeadingNumberOnly", "animspd=80abc\r\n"); c.speed = 80000; add(c); }
    { auto c = Case("NoNumberIsZero", "animspd=abc\r\n"); c.speed = 0; add(c); }
    { auto c = Case("NegativeNumber", "animspd=-3\r\n"); c.speed = -3000; add(c); }
    { auto c = Case("Exponent", "animspd=1e2\r\n"); c.speed = 100000; add(c); }
    { auto c = Case("SecondPointEndsNumber", "animspd=1.5.5\r\n"); c.speed = 2000; add(c); }
    { auto c = Case("SpeedTimesThousandOverflows", "animspd=2147484\r\n"); c.overflows = 1; add(c); }
    { auto c = Case("LargestSpeed", "animspd=2147483\r\n"); c.speed = 2147483000; add(c); }
    { auto c = Case("HugeNumberOverflows", "animspd=99999999999999999999999\r\nuser_id=1e400\r\n"); c.overflows = 2; add(c); }
    { auto c = Case("UserIDBeyond32Bits", "user_id=3000000000\r\n"); c.overflows = 1; add(c); }
    { auto c = Case("OverflowKeepsEarlierLine", "animspd=7\r\nanimspd=9999999\r\n"); c.speed = 7000; c.overflows = 1; add(c); }
    { auto c = Case("LastDuplicateWins", "user_id=1\r\nuser_id=2\r\n"); c.userID = 2; add(c); }
    { auto c = Case("AppPathIsProgramFolder", "db_path=APPPATH\r\n"); c.dbPath = "<app>"; add(c); }
    { auto c = Case("AppPathOnlyInCapitals", "db_path=apppath\r\n"); c.dbPath = "apppath"; add(c); }
    { auto c = Case("PathTrimmed", "db_path=   /games/sevens  \r\n"); c.dbPath = "/games/sevens"; add(c); }
    { auto c = Case("ValueAfterFirstEquals", "db_path=/a=b\r\n"); c.dbPath = "/a=b"; add(c); }
    { auto c = Case("MaxformIgnored", "maxform=1\r\n"); add(c); }
    { auto c = Case("ShortLinesSkipped", "\r\nuser\r\n[Options]\r\n"); add(c); }
    { auto c = Case("LineFeedOnly", "user_id=3\nsoundon=TRUE\n"); c.userID = 3; c.sound = true; add(c); }
    { auto c = Case("CarriageReturnOnly", "user_id=3\rsoundon=TRUE\r"); c.userID = 3; c.sound = true; add(c); }
    { auto c = Case("NoFinalLineEnd", "user_id=9"); c.userID = 9; add(c); }
    { auto c = Case("EmptyFile", ""); add(c); }
    { auto c = Case("NulInKey", "sound\0n=TRUE\r\nuser_id=4\0\r\n"s); c.userID = 4; add(c); }
    { auto c = Case("WholeFile",
                    "[Options]\r\nuser_id=7\r\ndb_path=/games\r\nmaxform=1\r\nsoundon=TRUE\r\n"
                    "animspd=80\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n");
      c.userID = 7; c.dbPath = "/games"; c.sound = true; c.speed = 80000; c.animals = false; add(c); }
    return cases;
}

class IniLoadLines : public ProgramFolderTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(IniLoadLines, ReadsAsTheProgramWrote)
{
    const LineCase& c = GetParam();
    g.glUserID = kStartUserID;
    g.gsDBPath = kStartDBPath;
    g.gbSoundOn = kStartSound;
    g.glAnimSpeed = kStartSpeed;
    g.gbAnimalsOn = kStartAnimals;
    const std::string file = folder.file("sevens.ini");
    WriteFile(file, c.content);

    Ini_Load(g, file, messenger);

    EXPECT_EQ(g.glUserID, c.userID);
    EXPECT_EQ(g.gsDBPath, c.dbPath == "<app>" ? folder.path() : c.dbPath);
    EXPECT_EQ(g.gbSoundOn, c.sound);
    EXPECT_EQ(g.glAnimSpeed, c.speed);
    EXPECT_EQ(g.gbAnimalsOn, c.animals);
    ASSERT_EQ(messenger.messages.size(), static_cast<std::size_t>(c.overflows));
    EXPECT_EQ(messenger.beeps, c.overflows);
    for (const RecordedMessage& m : messenger.messages)
        EXPECT_EQ(m, (RecordedMessage{"Overflow", "Ini File", MessageIcon::Exclamation}));
}

INSTANTIATE_TEST_SUITE_P(Lines, IniLoadLines, ::testing::ValuesIn(LineCases()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ProgramFolderTest, IniLoadSurvivesBinaryGarbage)
{
    std::mt19937 random(7);
    std::string bytes(1 << 20, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xFF);
    const std::string file = folder.file("sevens.ini");
    WriteFile(file, bytes + "\r\nuser_id=11\r\n");

    Ini_Load(g, file, messenger);

    EXPECT_EQ(g.glUserID, 11);
}

TEST_F(ProgramFolderTest, IniLoadSkipsAHugeLineAndReadsTheNext)
{
    const std::string file = folder.file("sevens.ini");
    WriteFile(file, "db_path=" + std::string(8 << 20, 'x') + "\r\nuser_id=12");

    Ini_Load(g, file, messenger);

    EXPECT_EQ(g.glUserID, 12);
    EXPECT_EQ(g.gsDBPath, folder.path()); // the huge line is not a setting
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(ProgramFolderTest, IniLoadOfAFolderReportsAndChangesNothing)
{
    g.glUserID = 5;
    Ini_Load(g, folder.path(), messenger);

    EXPECT_EQ(g.glUserID, 5);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].title, "Ini File");
    EXPECT_EQ(messenger.beeps, 1);
}

TEST_F(ProgramFolderTest, IniSaveWritesTheEightLines)
{
    g.gbSoundOn = true;
    g.gbAnimalsOn = false;
    g.glAnimSpeed = 80000;
    g.gUser.userid = 7;
    g.glUserID = 3; // the file takes the current user's id
    g.gsDBPath = "  /games  ";
    g.gbCopyLink = false;

    Ini_Save(g, true, messenger);

    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_EQ(ReadFile(folder.file("sevens.ini")),
              "[Options]\r\nuser_id=7\r\ndb_path=/games\r\nmaxform=1\r\nsoundon=TRUE\r\n"
              "animspd=80\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n");
    // Nothing but the settings file is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(ProgramFolderTest, IniSaveThenLoadRoundsSpeedDownAndResolvesAppPath)
{
    g.glAnimSpeed = 80999;
    g.gbSoundOn = false;
    g.gbAnimalsOn = true;
    g.gbCopyLink = true;
    WriteFile(folder.file("sevens.ini"), "db_path=APPPATH\r\n");
    Ini_Load(g, folder.file("sevens.ini"), messenger);

    Ini_Save(g, false, messenger);
    const std::string text = ReadFile(folder.file("sevens.ini"));
    EXPECT_NE(text.find("db_path=" + folder.path() + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("maxform=0\r\n"), std::string::npos);
    EXPECT_NE(text.find("copylnk=TRUE\r\n"), std::string::npos);

    MGlobal loaded;
    loaded.gsAppPath = folder.path();
    Ini_Load(loaded, folder.file("sevens.ini"), messenger);
    EXPECT_EQ(loaded.glAnimSpeed, 80000);
    EXPECT_FALSE(loaded.gbSoundOn);
    EXPECT_TRUE(loaded.gbAnimalsOn);
    EXPECT_EQ(loaded.gsDBPath, folder.path());
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(ProgramFolderTest, IniSaveIntoAMissingFolderReportsIt)
{
    g.gsAppPath = folder.file("gone");

    Ini_Save(g, false, messenger);

    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].title, "Ini Save Error");
    EXPECT_EQ(messenger.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(messenger.messages[0].text.empty());
    EXPECT_EQ(messenger.events.front(), "beep");
}

TEST(ShortcutOfferFolder, OnlyTheInstallFolders)
{
    const std::vector<std::string> folders{"C:\\PROGRAM FILES\\MOX BIL! SEVENS", "C:\\MYPROGS\\MOXBIL"};
    EXPECT_TRUE(IsShortcutOfferFolder("C:\\PROGRAM FILES\\MOX BIL! SEVENS", folders));
    EXPECT_TRUE(IsShortcutOfferFolder("c:\\myprogs\\moxbil", folders));
    EXPECT_FALSE(IsShortcutOfferFolder("C:\\MYPROGS\\MOXBIL\\", folders));
    EXPECT_FALSE(IsShortcutOfferFolder("/opt/moxbil", folders));
    EXPECT_TRUE(IsShortcutOfferFolder("/home/Ann/.local/share/MoxBilSevens", {"/home/ann/.local/share/moxbilsevens"}));
}

TEST_F(ProgramFolderTest, CopyLinkSetting)
{
    const std::string file = folder.file("sevens.ini");
    struct {
        const char* content;
        bool expected;
    } cases[] = {
        {"[Options]\r\nuser_id=1\r\n", true},         // no copylnk line
        {"copylnk=TRUE\r\n", true},
        {"COPYLNK = TRUE\r\n", true},                 // the key is compared in upper case
        {"copylnk=true\r\n", false},
        {"copylnk=FALSE\r\ncopylnk=TRUE\r\n", true},  // the last line decides
        {"copylnk=TRUE\r\ncopylnk=no\r\n", false},
    };
    for (const auto& c : cases) {
        WriteFile(file, c.content);
        EXPECT_EQ(ReadCopyLinkSetting(file, messenger), c.expected) << c.content;
    }
    EXPECT_FALSE(ReadCopyLinkSetting(folder.file("missing.ini"), messenger));
    EXPECT_TRUE(messenger.messages.empty());

    // Only an install folder gets the offer, and then only as its file says.
    WriteFile(file, "copylnk=TRUE\r\n");
    EXPECT_FALSE(GetCopyLinkSetting(g, {"/opt/moxbil"}, messenger));
    EXPECT_TRUE(GetCopyLinkSetting(g, {g.gsAppPath}, messenger));
    WriteFile(file, "copylnk=FALSE\r\n");
    EXPECT_FALSE(GetCopyLinkSetting(g, {g.gsAppPath}, messenger));
}

TEST_F(ProgramFolderTest, MissingSettingsFileGivesDefaults)
{
    g.gsDBPath = "/elsewhere";
    g.glUserID = 9;
    g.glAnimSpeed = 1;
    g.gbCopyLink = true;

    LoadSettingsAtStart(g, messenger);

    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{folder.path() + "/sevens.ini not found!\r\nLoading SEVENS using defaults.",
                               "The Sevens Game", MessageIcon::Exclamation}));
    EXPECT_EQ(messenger.events.front(), "beep");
    EXPECT_EQ(g.gsDBPath, folder.path());
    EXPECT_EQ(g.glUserID, 0);
    EXPECT_TRUE(g.gbSoundOn);
    EXPECT_EQ(g.glAnimSpeed, 80000);
    EXPECT_TRUE(g.gbCopyLink); // not one of the defaults
}

TEST_F(ProgramFolderTest, PresentSettingsFileIsRead)
{
    WriteFile(folder.file("sevens.ini"), "user_id=5\r\n");
    LoadSettingsAtStart(g, messenger);
    EXPECT_EQ(g.glUserID, 5);
    EXPECT_TRUE(messenger.messages.empty());
}

} // namespace
