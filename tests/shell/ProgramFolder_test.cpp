// Where the program keeps its settings and database: the build tree or portable copy it runs from,
// or for an installed copy the player's data folder, seeded from the shipped files. Each case lays
// out a small installation in a temporary folder.
//
// Some cases need file permissions to hold. Run as root (as the suite is on a fresh machine),
// those run in a child process that has given up root's privileges for the user "nobody".

#include "shell/EarlierPlaces.h"
#include "shell/ProgramFolder.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void MakeReadOnly(const fs::path& path)
{
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

// A temporary folder holding an installation (prefix/bin, prefix/share/moxbil-sevens) and a home
// folder for the player's data.
class Installation {
public:
    Installation()
    {
        std::string pattern = (fs::temp_directory_path() / "sevens-folder-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        mRoot = pattern;
        fs::create_directories(Bin());
        fs::create_directories(Home());
    }
    ~Installation()
    {
        // Read-only folders inside would stop the removal of their contents.
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(mRoot, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(mRoot, ignored);
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    fs::path Root() const { return mRoot; }
    fs::path Bin() const { return mRoot / "prefix" / "bin"; }
    fs::path Shared() const { return mRoot / "prefix" / "share" / "moxbil-sevens"; }
    fs::path Home() const { return mRoot / "home"; }
    fs::path UserFolder() const { return Home() / "moxbil-sevens"; }

    // ProgramFolderFor for a program in Bin(). With `unprivileged` and run as root, the call is
    // made by a child process running as "nobody", who then owns the whole installation; nothing
    // when that change of user is not possible.
    std::optional<ProgramFolderResult> Start(const fs::path& userFolder, bool unprivileged = false) const
    {
        if (!unprivileged || geteuid() != 0)
            return ProgramFolderFor(Bin().string(), userFolder.string());

        if (lchown(mRoot.c_str(), kNobody, kNobody) != 0)
            return std::nullopt;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mRoot)) {
            if (lchown(entry.path().c_str(), kNobody, kNobody) != 0)
                return std::nullopt;
        }
        int channel[2];
        if (pipe(channel) != 0)
            return std::nullopt;
        const pid_t child = fork();
        if (child < 0)
            return std::nullopt;
        if (child == 0) {
            close(channel[0]);
            // Without root's privileges, and able to reach the temporary folder (TMPDIR may lie
            // in a folder closed to others), or the case cannot be run.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0 ||
                access(mRoot.c_str(), X_OK) != 0)
                _exit(2);
            const ProgramFolderResult result = ProgramFolderFor(Bin().string(), userFolder.string());
            const std::string message = result.folder + '\0' + result.error.English();
            const bool sent =
                write(channel[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
            _exit(sent ? 0 : 1);
        }
        close(channel[1]);
        std::string message;
        char buffer[4096];
        for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
            message.append(buffer, static_cast<std::size_t>(got));
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        const std::size_t split = message.find('\0');
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || split == std::string::npos)
            return std::nullopt;
        return ProgramFolderResult{message.substr(0, split), message.substr(split + 1)};
    }

private:
    fs::path mRoot;
};

constexpr char kCannotDropRoot[] =
    "running as root, and the change to the user \"nobody\", for whom permissions count, failed or left "
    "the temporary folder out of reach";

// ---- Which folder, and what is copied into it ---------------------------------------------

enum class Place { Nowhere, BesideProgram, Shared };

struct ChoiceCase {
    const char* name;
    bool readOnlyProgramFolder;
    Place database;
    Place settings;
    bool expectProgramFolder; // else the player's data folder, with the shipped files copied in
};

class ProgramFolderChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ProgramFolderChoice, KeepsFilesWhereThePlayerCanWriteThem)
{
    const ChoiceCase& c = GetParam();
    Installation install;
    auto ship = [&](Place place, const char* name) -> std::optional<std::string> {
        if (place == Place::Nowhere)
            return std::nullopt;
        const fs::path folder = place == Place::BesideProgram ? install.Bin() : install.Shared();
        const std::string content = std::string(name) + " from " + folder.string();
        WriteFile(folder / name, content);
        return content;
    };
    const std::optional<std::string> database = ship(c.database, "MoxBil.mdb");
    const std::optional<std::string> settings = ship(c.settings, "sevens.ini");
    if (c.readOnlyProgramFolder)
        MakeReadOnly(install.Bin());

    const std::optional<ProgramFolderResult> result =
        install.Start(install.UserFolder(), c.readOnlyProgramFolder);
    if (!result)
        GTEST_SKIP() << kCannotDropRoot;
    EXPECT_EQ(result->error.English(), "");
    if (c.expectProgramFolder) {
        EXPECT_EQ(result->folder, install.Bin().string());
        EXPECT_FALSE(fs::exists(install.UserFolder())) << "a build tree needs no folder of the player's";
        return;
    }
    ASSERT_EQ(result->folder, install.UserFolder().string());
    std::set<std::string> expected;
    if (database) {
        EXPECT_EQ(ReadFile(install.UserFolder() / "MoxBil.mdb"), *database);
        expected.insert("MoxBil.mdb");
    }
    if (settings) {
        EXPECT_EQ(ReadFile(install.UserFolder() / "sevens.ini"), *settings);
        expected.insert("sevens.ini");
    }
    EXPECT_EQ(Names(install.UserFolder()), expected) << "only the shipped files, nothing left half-way";
}

// clang-format off
const ChoiceCase kChoiceCases[] = {
    // name                          read-only  database              settings              program folder
    {"BuildTree",                    false,     Place::BesideProgram, Place::Nowhere,       true},
    {"Installed",                    false,     Place::Shared,        Place::Shared,        false},
    {"InstalledWithoutSettings",     false,     Place::Shared,        Place::Nowhere,       false},
    {"InstalledWithoutFiles",        false,     Place::Nowhere,       Place::Nowhere,       false},
    {"ReadOnlyCopyWithItsFiles",     true,      Place::BesideProgram, Place::BesideProgram, false},
    {"ReadOnlyCopyWithSharedFiles",  true,      Place::Shared,        Place::Shared,        false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Layouts, ProgramFolderChoice, testing::ValuesIn(kChoiceCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ---- The player's own files ---------------------------------------------------------------

TEST(ProgramFolderSeeding, LaterStartsKeepThePlayersFilesAndReplaceOnlyMissingOnes)
{
    Installation install;
    WriteFile(install.Shared() / "MoxBil.mdb", "fresh database");
    WriteFile(install.Shared() / "sevens.ini", "default settings");
    ASSERT_EQ(install.Start(install.UserFolder())->error.English(), "");

    WriteFile(install.UserFolder() / "MoxBil.mdb", "the player's users and scores");
    WriteFile(install.UserFolder() / "sevens.ini", "the player's settings");
    const ProgramFolderResult second = *install.Start(install.UserFolder());
    EXPECT_EQ(second.folder, install.UserFolder().string());
    EXPECT_EQ(second.error.English(), "");
    EXPECT_EQ(ReadFile(install.UserFolder() / "MoxBil.mdb"), "the player's users and scores");
    EXPECT_EQ(ReadFile(install.UserFolder() / "sevens.ini"), "the player's settings");

    fs::remove(install.UserFolder() / "sevens.ini");
    EXPECT_EQ(install.Start(install.UserFolder())->error.English(), "");
    EXPECT_EQ(ReadFile(install.UserFolder() / "MoxBil.mdb"), "the player's users and scores");
    EXPECT_EQ(ReadFile(install.UserFolder() / "sevens.ini"), "default settings");
}

TEST(ProgramFolderSeeding, CopiesBelongToThePlayerWhateverTheShippedFilesAllow)
{
    Installation install;
    for (const char* name : {"MoxBil.mdb", "sevens.ini"}) {
        WriteFile(install.Shared() / name, name);
        fs::permissions(install.Shared() / name,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    ASSERT_EQ(install.Start(install.UserFolder())->error.English(), "");
    for (const char* name : {"MoxBil.mdb", "sevens.ini"}) {
        EXPECT_EQ(fs::status(install.UserFolder() / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << name << ": the game writes it, and no one else needs to read it";
    }
}

// ---- Failures name the path and the reason ------------------------------------------------

struct FailureCase {
    const char* name;
    bool needsPermissions;
    // Prepares the installation and gives the player's data folder to start with.
    fs::path (*prepare)(const Installation&);
    // The paths the message must name.
    std::vector<fs::path> (*named)(const Installation&);
    const char* reason;
};

class ProgramFolderFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProgramFolderFailure, IsReportedWithPathAndReason)
{
    const FailureCase& c = GetParam();
    Installation install;
    WriteFile(install.Shared() / "MoxBil.mdb", "fresh database");
    WriteFile(install.Shared() / "sevens.ini", "default settings");
    const fs::path userFolder = c.prepare(install);

    const std::optional<ProgramFolderResult> result = install.Start(userFolder, c.needsPermissions);
    if (!result)
        GTEST_SKIP() << kCannotDropRoot;
    EXPECT_EQ(result->folder, "");
    for (const fs::path& path : c.named(install))
        EXPECT_NE(result->error.English().find(path.string()), std::string::npos)
            << result->error.English() << "\nshould name " << path;
    EXPECT_NE(result->error.English().find(c.reason), std::string::npos)
        << result->error.English() << "\nshould say " << c.reason;
}

std::vector<fs::path> NamesUserFolder(const Installation& install)
{
    return {install.UserFolder()};
}

const FailureCase kFailureCases[] = {
    {"FileWhereAParentFolderShouldBe", false,
     [](const Installation& install) {
         WriteFile(install.Home() / "data", "not a folder");
         return install.Home() / "data" / "moxbil-sevens";
     },
     [](const Installation& install) {
         return std::vector<fs::path>{install.Home() / "data" / "moxbil-sevens"};
     },
     "Not a directory"},
    {"FileWithTheFoldersName", false,
     [](const Installation& install) {
         WriteFile(install.UserFolder(), "not a folder");
         return install.UserFolder();
     },
     NamesUserFolder, "Not a directory"},
    {"HomeNotWritable", true,
     [](const Installation& install) {
         MakeReadOnly(install.Home());
         return install.UserFolder();
     },
     NamesUserFolder, "Permission denied"},
    {"UserFolderNotWritable", true,
     [](const Installation& install) {
         fs::create_directories(install.UserFolder());
         MakeReadOnly(install.UserFolder());
         return install.UserFolder();
     },
     [](const Installation& install) {
         return std::vector<fs::path>{install.Shared() / "MoxBil.mdb", install.UserFolder() / "MoxBil.mdb"};
     },
     "Permission denied"},
    {"NoFolderForThePlayer", false, [](const Installation&) { return fs::path(); },
     [](const Installation&) { return std::vector<fs::path>{}; }, "no data folder"},
};

INSTANTIATE_TEST_SUITE_P(Causes, ProgramFolderFailure, testing::ValuesIn(kFailureCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A player's files from an earlier copy move to today's place once, and never over files there.
TEST(EarlierPlaces, MoveOnlyWhenTodaysPlaceIsFree)
{
    Installation install;
    const fs::path earlier = install.Home() / "MoxBilSevens";
    const fs::path now = install.Home() / "share" / "moxbil-sevens";
    WriteFile(earlier / "MoxBil.mdb", "the player's scores");

    // Nothing yet in today's place (not even its parent): the folder moves whole.
    EXPECT_EQ(MoveEarlierPlace(earlier.string(), now.string()), "");
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_EQ(ReadFile(now / "MoxBil.mdb"), "the player's scores");

    // Both there: today's files win and the earlier ones stay as they were.
    WriteFile(earlier / "MoxBil.mdb", "older scores");
    EXPECT_EQ(MoveEarlierPlace(earlier.string(), now.string()), "");
    EXPECT_EQ(ReadFile(now / "MoxBil.mdb"), "the player's scores");
    EXPECT_EQ(ReadFile(earlier / "MoxBil.mdb"), "older scores");

    // Nothing from earlier: nothing to do.
    EXPECT_EQ(MoveEarlierPlace((install.Home() / "missing").string(), (install.Home() / "new").string()), "");
    EXPECT_FALSE(fs::exists(install.Home() / "new"));
}

TEST(EarlierPlaces, AMoveThatFailsSaysWhyAndKeepsTheFiles)
{
    Installation install;
    const fs::path earlier = install.Home() / "Sevens.ini";
    WriteFile(earlier, "[window]");
    WriteFile(install.Home() / "config", "a file where a folder should be");
    const fs::path now = install.Home() / "config" / "moxbil-sevens" / "preferences.ini";

    const std::string error = MoveEarlierPlace(earlier.string(), now.string());
    EXPECT_NE(error.find(earlier.string()), std::string::npos) << error;
    EXPECT_NE(error.find(now.string()), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(earlier), "[window]");
}

} // namespace
