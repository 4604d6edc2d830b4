// The translation of the older engine's SQL that every statement passes through, on any text.
// Besides the sanitizers' checks, the result is compared with the rule written out a second
// way, and translating twice must change nothing more.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/Statement.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool IsBlank(char c)
{
    return kBlanks.find(c) != std::string_view::npos;
}

bool StartsWithWord(std::string_view text, std::size_t at, std::string_view upperWord)
{
    if (text.size() - at < upperWord.size())
        return false;
    for (std::size_t i = 0; i < upperWord.size(); ++i) {
        const char c = text[at + i];
        if (c != upperWord[i] && c != upperWord[i] - 'A' + 'a')
            return false;
    }
    return true;
}

// "DELETE", blanks, "*", blanks, "FROM" with nothing glued to either word but a star or a
// blank, after any blanks: the star and the blanks after it go, one blank stays.
std::string Expected(std::string_view sql)
{
    const std::size_t deleteAt = sql.find_first_not_of(kBlanks);
    if (deleteAt == std::string_view::npos || !StartsWithWord(sql, deleteAt, "DELETE"))
        return std::string(sql);
    const std::size_t afterDelete = deleteAt + 6;
    if (afterDelete < sql.size() && !IsBlank(sql[afterDelete]) && sql[afterDelete] != '*')
        return std::string(sql);
    const std::size_t star = sql.find_first_not_of(kBlanks, afterDelete);
    if (star == std::string_view::npos || sql[star] != '*')
        return std::string(sql);
    const std::size_t fromAt = sql.find_first_not_of(kBlanks, star + 1);
    if (fromAt == std::string_view::npos || !StartsWithWord(sql, fromAt, "FROM"))
        return std::string(sql);
    const std::size_t afterFrom = fromAt + 4;
    if (afterFrom < sql.size() && !IsBlank(sql[afterFrom]) && sql[afterFrom] != '*')
        return std::string(sql);
    return std::string(sql.substr(0, deleteAt)) + "DELETE " + std::string(sql.substr(fromAt));
}

[[noreturn]] void Fail(const char* what, std::string_view sql, const std::string& got)
{
    std::fprintf(stderr, "statement fuzzer: %s\n  sql: [%.*s]\n  got: [%s]\n", what,
                 static_cast<int>(sql.size()), sql.data(), got.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view sql(reinterpret_cast<const char*>(bytes), size);
    const std::string once = TranslateSql(sql);
    if (once != Expected(sql))
        Fail("translation differs from the rule", sql, once);
    if (TranslateSql(once) != once)
        Fail("translating again changed it", sql, TranslateSql(once));
    if (once.size() > sql.size())
        Fail("translation grew", sql, once);
    return 0;
}
