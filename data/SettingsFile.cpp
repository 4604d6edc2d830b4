#include "data/SettingsFile.h"

#include "data/DatabaseAccess.h"
#include "data/Messages.h"
#include "engine/MGlobal.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kKeyLength = 7;
// No line of ours is this long; a longer one is not a setting and is skipped whole.
constexpr std::size_t kMaxLineLength = 64 * 1024;

// A failure to read or write the file, described as the platform describes it.
struct FileError {
    std::string description;
};

FileError LastFileError()
{
    return {std::error_code(errno, std::generic_category()).message()};
}

// Calls onLine for every line of the file: lines end in CR LF, LF or CR; the last line needs
// no end. Any bytes (NULs included) are kept. Throws FileError when the file cannot be read.
void ForEachLine(const std::string& sFName, const std::function<void(std::string_view)>& onLine)
{
    std::FILE* file = std::fopen(sFName.c_str(), "rb");
    if (!file)
        throw LastFileError();
    std::string line;
    bool overlong = false;
    bool afterCr = false;
    bool anything = false;
    char buffer[16 * 1024];
    auto endLine = [&] {
        if (!overlong)
            onLine(line);
        line.clear();
        overlong = false;
    };
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        if (got == 0) {
            const bool failed = std::ferror(file) != 0;
            const FileError error = LastFileError();
            std::fclose(file);
            if (failed)
                throw error;
            break;
        }
        anything = true;
        for (std::size_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '\n' && afterCr) { // the LF of a CR LF pair
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n') {
                endLine();
            } else if (line.size() < kMaxLineLength) {
                line += c;
            } else {
                overlong = true;
            }
        }
    }
    // A last line without an end of line still counts.
    if (anything && (!line.empty() || overlong))
        endLine();
}

// Everything after the first "=" (the whole line when there is none), without the blanks
// around it.
std::string LineValue(std::string_view line)
{
    const std::size_t equals = line.find('=');
    return TrimBlanks(equals == std::string_view::npos ? line : line.substr(equals + 1));
}

struct Overflow {};

// The longest leading part of the text that forms a decimal number, blanks anywhere ignored
// ("1 2" is 12); no number at all is 0.
double LeadingNumber(std::string_view text)
{
    std::string number;
    std::size_t digits = 0;
    bool point = false;
    std::size_t exponentAt = std::string::npos;
    std::size_t exponentDigits = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        const bool digit = c >= '0' && c <= '9';
        if (exponentAt != std::string::npos) {
            if (digit) {
                number += c;
                ++exponentDigits;
            } else if ((c == '+' || c == '-') && number.size() == exponentAt + 1) {
                number += c;
            } else {
                break;
            }
        } else if (digit) {
            number += c;
            ++digits;
        } else if ((c == '+' || c == '-') && number.empty()) {
            number += c;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits > 0) {
            exponentAt = number.size();
            number += 'e';
        } else {
            break;
        }
    }
    if (digits == 0)
        return 0.0;
    if (exponentAt != std::string::npos && exponentDigits == 0)
        number.resize(exponentAt);
    const bool negativeExponent =
        exponentAt != std::string::npos && number.size() > exponentAt + 1 && number[exponentAt + 1] == '-';

    const char* begin = number.data();
    if (*begin == '+')
        ++begin;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(begin, number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        if (negativeExponent)
            return 0.0; // too small to matter
        throw Overflow{};
    }
    return value;
}

// A number rounded to a whole 32-bit value, halves to even.
std::int32_t RoundedLong(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        throw Overflow{};
    return static_cast<std::int32_t>(rounded);
}

std::int32_t TimesThousand(std::int32_t value)
{
    const std::int64_t product = std::int64_t{value} * 1000;
    if (product < std::numeric_limits<std::int32_t>::min() ||
        product > std::numeric_limits<std::int32_t>::max())
        throw Overflow{};
    return static_cast<std::int32_t>(product);
}

// The title of the boxes about the settings file; what they say is the platform's description.
UiText IniFileTitle() { return UiText("SettingsFile", QT_TRANSLATE_NOOP("SettingsFile", "Ini File")); }

void ReportIniError(Messenger& messenger, const std::string& description)
{
    messenger.Beep();
    messenger.MessageBox(description, IniFileTitle(), MessageIcon::Exclamation);
}

const char* TrueFalse(bool value)
{
    return value ? "TRUE" : "FALSE";
}

std::string SettingsText(const MGlobal& g, bool bMaximised)
{
    std::string text;
    auto line = [&](std::string_view content) {
        text += content;
        text += kCrLf;
    };
    line("[Options]");
    line("user_id=" + std::to_string(g.gUser.userid));
    line("db_path=" + TrimBlanks(g.gsDBPath));
    line(bMaximised ? "maxform=1" : "maxform=0");
    line(std::string("soundon=") + TrueFalse(g.gbSoundOn));
    line("animspd=" + std::to_string(g.glAnimSpeed / 1000));
    line(std::string("copylnk=") + TrueFalse(g.gbCopyLink));
    line(std::string("animals=") + TrueFalse(g.gbAnimalsOn));
    return text;
}

// Writes text to a new file beside the target and renames it over the target, so a reader
// sees the old file or the new one, never a part.
void WriteWhole(const fs::path& target, const std::string& text)
{
    std::random_device random;
    fs::path temporary = target;
    temporary += ".tmp" + std::to_string(random() % 1000000u);
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (!file)
        throw LastFileError();
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    FileError error = LastFileError();
    const bool closed = std::fclose(file) == 0;
    if (written && !closed)
        error = LastFileError();
    std::error_code ec;
    if (written && closed) {
        fs::rename(temporary, target, ec);
        if (!ec)
            return;
        error = {ec.message()};
    }
    fs::remove(temporary, ec);
    throw error;
}

} // namespace

std::string SettingsFilePath(const MGlobal& g)
{
    return JoinPath(g.gsAppPath, kSettingsFileName);
}

void Ini_Load(MGlobal& g, const std::string& sFName, Messenger& messenger)
{
    auto numberSetting = [&](std::string_view value, auto assign) {
        try {
            assign(RoundedLong(LeadingNumber(value)));
        } catch (const Overflow&) {
            ReportIniError(messenger, "Overflow");
        }
    };
    try {
        ForEachLine(sFName, [&](std::string_view line) {
            const std::string_view key = line.substr(0, kKeyLength);
            const std::string value = LineValue(line);
            if (key == "user_id") {
                numberSetting(value, [&](std::int32_t n) { g.glUserID = n; });
            } else if (key == "db_path") {
                g.gsDBPath = value == "APPPATH" ? g.gsAppPath : value;
            } else if (key == "soundon") {
                g.gbSoundOn = value == "TRUE";
            } else if (key == "animspd") {
                numberSetting(value, [&](std::int32_t n) { g.glAnimSpeed = TimesThousand(n); });
            } else if (key == "animals") {
                g.gbAnimalsOn = value == "TRUE";
            }
            // "maxform" is written for other tools; the window decides its own state.
        });
    } catch (const FileError& e) {
        ReportIniError(messenger, e.description);
    }
}

void Ini_Save(const MGlobal& g, bool bMaximised, Messenger& messenger)
{
    try {
        WriteWhole(fs::path(SettingsFilePath(g)), SettingsText(g, bMaximised));
    } catch (const FileError& e) {
        messenger.Beep();
        messenger.MessageBox(e.description, UiText("SettingsFile", QT_TRANSLATE_NOOP("SettingsFile", "Ini Save Error")),
                             MessageIcon::Exclamation);
    }
}

bool IsShortcutOfferFolder(const std::string& sAppPath, const std::vector<std::string>& installFolders)
{
    const std::string folder = UpperCase(sAppPath);
    for (const std::string& installFolder : installFolders)
        if (folder == UpperCase(installFolder))
            return true;
    return false;
}

bool ReadCopyLinkSetting(const std::string& sFName, Messenger& messenger)
{
    try {
        if (!OrdinaryFileExists(sFName))
            return false;
        bool result = true;
        ForEachLine(sFName, [&](std::string_view line) {
            if (UpperCase(line.substr(0, kKeyLength)) == "COPYLNK")
                result = LineValue(line) == "TRUE";
        });
        return result;
    } catch (const FileError& e) {
        messenger.MessageBox(e.description, IniFileTitle(), MessageIcon::Exclamation);
    } catch (const fs::filesystem_error& e) {
        messenger.MessageBox(e.code().message(), IniFileTitle(), MessageIcon::Exclamation);
    }
    return false;
}

bool GetCopyLinkSetting(const MGlobal& g, const std::vector<std::string>& installFolders, Messenger& messenger)
{
    if (!IsShortcutOfferFolder(g.gsAppPath, installFolders))
        return false;
    return ReadCopyLinkSetting(SettingsFilePath(g), messenger);
}
