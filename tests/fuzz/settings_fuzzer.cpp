// The settings file as a player's disk may hold it: any bytes at all, read by Ini_Load and by
// ReadCopyLinkSetting. Besides the sanitizers' checks, what can be said of the result whatever
// the bytes: the speed stays a whole number of thousands, the only complaint about a file that
// reads is "Overflow", a setting whose key is nowhere in the file keeps its value, and a path
// never holds a line end or surrounding blanks.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/Messages.h"
#include "data/SettingsFile.h"
#include "engine/MGlobal.h"

namespace {

class CountingBoxes : public Messenger {
public:
    void MessageBox(const UiText& text, const UiText& title, MessageIcon) override
    {
        if (text.English() != "Overflow" || title.English() != "Ini File")
            Fail("unexpected message box", text.English() + " / " + title.English());
        ++boxes;
    }
    void Beep() override { ++beeps; }

    int boxes = 0;
    int beeps = 0;

    [[noreturn]] static void Fail(const char* what, const std::string& detail)
    {
        std::fprintf(stderr, "settings fuzzer: %s: %s\n", what, detail.c_str());
        std::abort();
    }
};

std::filesystem::path gFolder;
std::string gFile;

void RemoveFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(gFolder, ec);
}

bool Contains(std::string_view data, std::string_view key)
{
    return data.find(key) != std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view data, std::string_view upperKey)
{
    for (std::size_t at = 0; at + upperKey.size() <= data.size(); ++at) {
        std::size_t i = 0;
        while (i < upperKey.size()) {
            char c = data[at + i];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            if (c != upperKey[i])
                break;
            ++i;
        }
        if (i == upperKey.size())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string folder = (std::filesystem::temp_directory_path() / "sevens-fuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    gFolder = folder;
    gFile = (gFolder / kSettingsFileName).string();
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    {
        std::FILE* file = std::fopen(gFile.c_str(), "wb");
        if (file == nullptr || std::fwrite(data.data(), 1, data.size(), file) != data.size() ||
            std::fclose(file) != 0)
            CountingBoxes::Fail("cannot write", gFile);
    }

    MGlobal g;
    g.gsAppPath = gFolder.string();
    g.gsDBPath = "/start";
    g.glUserID = 42;
    g.glAnimSpeed = 5000;
    g.gbSoundOn = true;
    g.gbAnimalsOn = true;
    CountingBoxes messenger;
    Ini_Load(g, gFile, messenger);

    if (g.glAnimSpeed % 1000 != 0)
        CountingBoxes::Fail("speed not in thousands", std::to_string(g.glAnimSpeed));
    if (messenger.beeps != messenger.boxes)
        CountingBoxes::Fail("a box without its beep", std::to_string(messenger.beeps));
    if (!Contains(data, "user_id") && g.glUserID != 42)
        CountingBoxes::Fail("user id changed", std::to_string(g.glUserID));
    if (!Contains(data, "animspd") && g.glAnimSpeed != 5000)
        CountingBoxes::Fail("speed changed", std::to_string(g.glAnimSpeed));
    if (!Contains(data, "soundon") && !g.gbSoundOn)
        CountingBoxes::Fail("sound changed", "off");
    if (!Contains(data, "animals") && !g.gbAnimalsOn)
        CountingBoxes::Fail("animals changed", "off");
    if (!Contains(data, "db_path") && g.gsDBPath != "/start")
        CountingBoxes::Fail("path changed", g.gsDBPath);
    const std::string& path = g.gsDBPath;
    if (path.find_first_of("\r\n") != std::string::npos ||
        (!path.empty() && (path.front() == ' ' || path.back() == ' ')))
        CountingBoxes::Fail("path not one trimmed line", path);

    CountingBoxes quiet;
    const bool copyLink = ReadCopyLinkSetting(gFile, quiet);
    if (quiet.boxes != 0)
        CountingBoxes::Fail("copylnk complained", "");
    if (!ContainsIgnoringCase(data, "COPYLNK") && !copyLink)
        CountingBoxes::Fail("copylnk false without a copylnk line", "");
    return 0;
}
