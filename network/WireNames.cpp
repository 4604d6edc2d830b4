#include "network/WireNames.h"

#include <array>
#include <utility>

namespace net {
namespace {

constexpr std::array<std::pair<Refusal, std::string_view>, 9> kRefusals{{
    {Refusal::Protocol, "protocol"},
    {Refusal::WrongCode, "wrongCode"},
    {Refusal::TryLater, "tryLater"},
    {Refusal::TableFull, "tableFull"},
    {Refusal::Malformed, "malformed"},
    {Refusal::NotYourTurn, "notYourTurn"},
    {Refusal::NotHeld, "notHeld"},
    {Refusal::NotPlayable, "notPlayable"},
    {Refusal::MustPlay, "mustPlay"},
}};

constexpr std::array<std::pair<EndReason, std::string_view>, 2> kEndReasons{{
    {EndReason::HostClosed, "hostClosed"},
    {EndReason::Flood, "flood"},
}};

template <typename Enum, std::size_t N>
std::string_view NameOf(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value)
{
    for (const auto& [v, name] : table) {
        if (v == value) {
            return name;
        }
    }
    return {};
}

template <typename Enum, std::size_t N>
std::optional<Enum> ValueOf(const std::array<std::pair<Enum, std::string_view>, N>& table, std::string_view name)
{
    for (const auto& [v, n] : table) {
        if (n == name) {
            return v;
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view RefusalName(Refusal reason) { return NameOf(kRefusals, reason); }
std::optional<Refusal> RefusalFromName(std::string_view name) { return ValueOf(kRefusals, name); }
std::string_view EndReasonName(EndReason reason) { return NameOf(kEndReasons, reason); }
std::optional<EndReason> EndReasonFromName(std::string_view name) { return ValueOf(kEndReasons, name); }

} // namespace net
