#include "data/KeptGameFile.h"

#include "data/DatabaseAccess.h"
#include "engine/MGlobal.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr char kHeader[] = "MOX BIL! Sevens kept game 1";
constexpr std::size_t kMaxFileSize = 64 * 1024;

std::uint64_t Checksum(std::string_view text)
{
    // FNV-1a: enough to tell a torn or edited file from the one written.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 0x100000001b3ull;
    }
    return hash;
}

template <typename Number> std::string Join(const std::vector<Number>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i ? "," : "") + std::to_string(values[i]);
    }
    return text;
}

std::string JoinTexts(const std::vector<std::string>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i ? "," : "") + values[i];
    }
    return text;
}

template <typename Number> Number ParseNumber(std::string_view text, const char* what)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        throw KeptGameDamaged(std::string("a bad ") + what);
    }
    return value;
}

std::vector<std::string_view> Split(std::string_view text)
{
    std::vector<std::string_view> parts;
    if (text.empty()) {
        return parts;
    }
    for (;;) {
        const auto comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(comma + 1);
    }
}

CardList ParseCards(std::string_view text, std::size_t most)
{
    CardList cards;
    for (const auto part : Split(text)) {
        const auto card = ParseNumber<CardIndex>(part, "card");
        if (!IsCard(card) || cards.size() >= most) {
            throw KeptGameDamaged("a bad card");
        }
        cards.push_back(card);
    }
    return cards;
}

template <typename Number, std::size_t N>
std::array<Number, N> ParseFixed(std::string_view text, const char* what)
{
    const auto parts = Split(text);
    if (parts.size() != N) {
        throw KeptGameDamaged(std::string("a bad ") + what);
    }
    std::array<Number, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = ParseNumber<Number>(parts[i], what);
    }
    return values;
}

} // namespace

std::string KeptGamePath(const MGlobal& g, std::int32_t userId)
{
    return JoinPath(g.gsAppPath, "kept-game-" + std::to_string(userId) + ".txt");
}

std::string KeptGameText(const KeptGame& game)
{
    std::string text = std::string(kHeader) + "\n";
    const auto line = [&](const std::string& key, const std::string& value) { text += key + "=" + value + "\n"; };
    line("user", std::to_string(game.userId));
    line("next", std::to_string(static_cast<int>(game.next)));
    line("hand", std::to_string(game.handNo));
    for (std::size_t seat = 0; seat < game.hands.size(); ++seat) {
        line("seat" + std::to_string(seat), Join(game.hands[seat]));
    }
    line("deck", Join(game.deck));
    line("played", Join(game.played));
    line("seven", game.sevenHeartsPlayed ? "1" : "0");
    std::vector<int> turns;
    for (const TurnRecord& turn : game.turns) {
        turns.push_back(turn.seat * 100 + turn.card + 1); // seat and card in one number
    }
    line("turns", Join(turns));
    line("money", Join(std::vector<std::int16_t>(game.money.begin(), game.money.end())));
    line("left", Join(std::vector<std::int16_t>(game.cardsLeft.begin(), game.cardsLeft.end())));
    line("pot", std::to_string(game.pot));
    for (std::size_t seat = 0; seat < game.moneyHistory.size(); ++seat) {
        line("history" + std::to_string(seat), JoinTexts(game.moneyHistory[seat]));
    }
    line("shuffle", game.shuffleState);
    line("opponents", std::to_string(game.opponentsSeed));
    line("expert", std::to_string(game.expertSeed));
    line("coached", game.coached ? "1" : "0");
    char check[32];
    std::snprintf(check, sizeof check, "%016llx", static_cast<unsigned long long>(Checksum(text)));
    text += "check=" + std::string(check) + "\n";
    return text;
}

KeptGame ParseKeptGame(const std::string& text)
{
    const auto checkAt = text.rfind("check=");
    if (text.rfind(kHeader, 0) != 0) {
        throw KeptGameDamaged("not a kept game of this version");
    }
    if (checkAt == std::string::npos) {
        throw KeptGameDamaged("cut short");
    }
    char check[32];
    std::snprintf(check, sizeof check, "%016llx", static_cast<unsigned long long>(Checksum(std::string_view(text).substr(0, checkAt))));
    if (text.substr(checkAt) != "check=" + std::string(check) + "\n") {
        throw KeptGameDamaged("damaged");
    }

    std::map<std::string, std::string, std::less<>> values;
    std::istringstream lines(text.substr(0, checkAt));
    std::string entry;
    std::getline(lines, entry); // the header
    while (std::getline(lines, entry)) {
        const auto equals = entry.find('=');
        if (equals == std::string::npos) {
            throw KeptGameDamaged("damaged");
        }
        values[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    const auto value = [&](const std::string& key) -> const std::string& {
        const auto found = values.find(key);
        if (found == values.end()) {
            throw KeptGameDamaged("missing its " + key);
        }
        return found->second;
    };

    KeptGame game;
    game.userId = ParseNumber<std::int32_t>(value("user"), "user");
    const int next = ParseNumber<int>(value("next"), "turn");
    if (next < 0 || next > static_cast<int>(KeptGame::Next::NewHand)) {
        throw KeptGameDamaged("a bad turn");
    }
    game.next = static_cast<KeptGame::Next>(next);
    game.handNo = ParseNumber<std::int16_t>(value("hand"), "hand");
    if (game.handNo < 0 || game.handNo > 3) {
        throw KeptGameDamaged("a bad hand");
    }
    for (std::size_t seat = 0; seat < game.hands.size(); ++seat) {
        game.hands[seat] = ParseCards(value("seat" + std::to_string(seat)), 13);
    }
    game.deck = ParseCards(value("deck"), kCardCount);
    if (game.deck.size() != static_cast<std::size_t>(kCardCount)) {
        throw KeptGameDamaged("a bad deck");
    }
    game.played = ParseCards(value("played"), kCardCount);
    game.sevenHeartsPlayed = value("seven") == "1";
    for (const auto part : Split(value("turns"))) {
        const int turn = ParseNumber<int>(part, "turn");
        const auto seat = static_cast<SeatIndex>(turn / 100);
        const CardIndex card = turn % 100 - 1;
        if (turn < 0 || seat >= kSeatCount || (card != kPaidPot && !IsCard(card)) || game.turns.size() >= 4 * kCardCount) {
            throw KeptGameDamaged("a bad turn");
        }
        game.turns.push_back(TurnRecord{seat, card});
    }
    game.money = ParseFixed<std::int16_t, kSeatCount>(value("money"), "money");
    game.cardsLeft = ParseFixed<std::int16_t, kSeatCount>(value("left"), "count of cards");
    for (const auto left : game.cardsLeft) {
        if (left < 0 || left > 13) {
            throw KeptGameDamaged("a bad count of cards");
        }
    }
    game.pot = ParseNumber<std::int16_t>(value("pot"), "pot");
    for (std::size_t seat = 0; seat < game.moneyHistory.size(); ++seat) {
        for (const auto part : Split(value("history" + std::to_string(seat)))) {
            ParseNumber<std::int16_t>(part, "money");
            game.moneyHistory[seat].emplace_back(part);
        }
    }
    game.shuffleState = value("shuffle");
    std::istringstream shuffle(game.shuffleState);
    std::mt19937_64 generator;
    shuffle >> generator;
    if (!shuffle) {
        throw KeptGameDamaged("a bad shuffle");
    }
    game.opponentsSeed = ParseNumber<std::int32_t>(value("opponents"), "seed");
    game.expertSeed = ParseNumber<std::uint64_t>(value("expert"), "seed");
    game.coached = value("coached") == "1";
    return game;
}

void WriteKeptGame(const std::string& path, const KeptGame& game)
{
    const std::string text = KeptGameText(game);
    // A new file of a name of its own: one a killed copy left behind is never reused.
    std::random_device random;
    std::string temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 8 && !file; ++attempt) {
        temporary = path + ".tmp" + std::to_string(random() % 1000000u);
        file = std::fopen(temporary.c_str(), "wbx");
        if (!file && errno != EEXIST) {
            break;
        }
    }
    const auto failure = [&](int error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return std::runtime_error(std::error_code(error, std::generic_category()).message());
    };
    if (!file) {
        const int error = errno;
        throw std::runtime_error(std::error_code(error, std::generic_category()).message());
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const int writeError = errno;
    if (std::fclose(file) != 0 || !written) {
        throw failure(written ? errno : writeError);
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        throw failure(ec.value());
    }
}

KeptGameFound ReadKeptGame(const std::string& path)
{
    KeptGameFound found;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return found;
    }
    std::string text(kMaxFileSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    try {
        if (text.size() > kMaxFileSize) {
            throw KeptGameDamaged("too long");
        }
        found.game = ParseKeptGame(text);
    } catch (const KeptGameDamaged& damage) {
        found.damage = damage.what();
        RemoveKeptGame(path);
    }
    return found;
}

void RemoveKeptGame(const std::string& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}
