#include "network/FrameReader.h"

#include "network/Messages.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <set>

namespace net {
namespace {

using nlohmann::json;

// The parser's own words, without its prefix and without the bytes it last read, which are the
// sender's and may be anything.
std::string ParseFailure(const json::exception& failure)
{
    std::string_view text = failure.what();
    if (const auto prefixEnd = text.find("] "); prefixEnd != std::string_view::npos) {
        text.remove_prefix(prefixEnd + 2);
    }
    if (const auto lastRead = text.find("; last read"); lastRead != std::string_view::npos) {
        text = text.substr(0, lastRead);
    }
    return "not JSON: " + std::string(text);
}

// A string of minBytes..maxBytes bytes with no control characters, which would only garble a
// name on a seat's panel. The parser has checked the UTF-8 already.
bool IsCleanText(const json& value, std::size_t minBytes, std::size_t maxBytes)
{
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    return text.size() >= minBytes && text.size() <= maxBytes && std::none_of(text.begin(), text.end(), control);
}

} // namespace

std::string Quoted(std::string_view text, std::size_t maxBytes)
{
    std::string quoted = "\"";
    for (const char c : text.substr(0, maxBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            quoted += c;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xf];
        }
    }
    if (text.size() > maxBytes) {
        quoted += "...";
    }
    return quoted + "\"";
}

ParsedFrame ParseFrame(std::string_view frame) noexcept
{
    ParsedFrame parsed;
    try {
        if (frame.size() > kMaxFrameBytes) {
            parsed.error = "frame of " + std::to_string(frame.size()) + " bytes, over the limit of " +
                           std::to_string(kMaxFrameBytes);
            return parsed;
        }
        // Messages are flat: one object whose values are plain values or arrays of them. The
        // check runs as the parser goes, so a deeply nested frame is dropped as it is read.
        std::string nesting;
        std::set<std::string> keys;
        std::string twice;
        const auto check = [&](int depth, json::parse_event_t event, json& value) {
            if (event == json::parse_event_t::object_start && depth > 0) {
                nesting = "an object inside the message";
                return false;
            }
            if (event == json::parse_event_t::array_start && depth > 1) {
                nesting = "an array inside an array";
                return false;
            }
            // Depth 1 keys are those of the message's own object; nothing else nests that way.
            if (event == json::parse_event_t::key && depth == 1 && value.is_string() &&
                !keys.insert(value.get<std::string>()).second && twice.empty()) {
                twice = value.get<std::string>();
            }
            return true;
        };
        parsed.object = json::parse(frame.begin(), frame.end(), check);
        if (!nesting.empty()) {
            parsed.error = "too deep: " + nesting;
        } else if (!twice.empty()) {
            parsed.error = "field " + Quoted(twice) + " given twice";
        } else if (!parsed.object.is_object()) {
            parsed.error = "a message is one JSON object";
        }
    } catch (const json::exception& failure) {
        parsed.error = ParseFailure(failure);
    } catch (const std::exception& failure) {
        parsed.error = std::string("cannot read: ") + failure.what();
    }
    if (!parsed.error.empty()) {
        parsed.object = nullptr;
    }
    return parsed;
}

bool FieldReader::Fail(std::string reason)
{
    if (mError.empty()) {
        mError = std::move(reason);
    }
    return false;
}

const nlohmann::json* FieldReader::Field(const char* key)
{
    if (Failed()) {
        return nullptr;
    }
    const auto it = mObject.find(key);
    if (it == mObject.end()) {
        Fail("missing field \"" + std::string(key) + "\"");
        return nullptr;
    }
    mRead.emplace_back(key);
    return &*it;
}

bool FieldReader::WholeNumber(const nlohmann::json& value, int lo, int hi, int& out) const
{
    // 5.0 and 1e2 are not whole numbers here: the sender wrote a different kind of number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (hi < 0 || number > static_cast<std::uint64_t>(hi) || static_cast<std::int64_t>(number) < lo) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < lo || number > hi) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

bool FieldReader::Int(const char* key, int lo, int hi, int& out)
{
    const nlohmann::json* value = Field(key);
    if (value == nullptr) {
        return false;
    }
    if (!WholeNumber(*value, lo, hi, out)) {
        return Fail("\"" + std::string(key) + "\" is not a whole number in " + std::to_string(lo) + ".." +
                    std::to_string(hi));
    }
    return true;
}

bool FieldReader::Seat(const char* key, SeatIndex& out)
{
    int seat = 0;
    if (!Int(key, 0, kSeatCount - 1, seat)) {
        return false;
    }
    out = static_cast<SeatIndex>(seat);
    return true;
}

bool FieldReader::SeatOrNone(const char* key, SeatIndex& out)
{
    int seat = 0;
    if (!Int(key, -1, kSeatCount - 1, seat)) {
        return false;
    }
    out = static_cast<SeatIndex>(seat);
    return true;
}

bool FieldReader::Card(const char* key, CardIndex& out)
{
    int card = 0;
    if (!Int(key, 0, kCardCount - 1, card)) {
        return false;
    }
    out = card;
    return true;
}

bool FieldReader::True(const char* key)
{
    const nlohmann::json* value = Field(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean() || !value->get<bool>()) {
        return Fail("\"" + std::string(key) + "\" must be true");
    }
    return true;
}

bool FieldReader::Text(const char* key, std::size_t minBytes, std::size_t maxBytes, std::string& out)
{
    const nlohmann::json* value = Field(key);
    if (value == nullptr) {
        return false;
    }
    if (!IsCleanText(*value, minBytes, maxBytes)) {
        return Fail("\"" + std::string(key) + "\" is not a text of " + std::to_string(minBytes) + ".." +
                    std::to_string(maxBytes) + " bytes without control characters");
    }
    out = value->get<std::string>();
    return true;
}

bool FieldReader::Cards(const char* key, std::size_t maxCount, CardList& out)
{
    const nlohmann::json* value = Field(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_array() || value->size() > maxCount) {
        return Fail("\"" + std::string(key) + "\" is not an array of at most " + std::to_string(maxCount) +
                    " cards");
    }
    std::uint64_t seen = 0;
    out.clear();
    for (const auto& element : *value) {
        int card = 0;
        if (!WholeNumber(element, 0, kCardCount - 1, card)) {
            return Fail("\"" + std::string(key) + "\" holds a value that is not a card 0..51");
        }
        if ((seen >> card) & 1) {
            return Fail("\"" + std::string(key) + "\" holds card " + std::to_string(card) + " twice");
        }
        seen |= std::uint64_t{1} << card;
        out.push_back(card);
    }
    return true;
}

bool FieldReader::Ints(const char* key, std::size_t minCount, std::size_t maxCount, std::size_t step, int lo,
                       int hi, std::vector<int>& out)
{
    const nlohmann::json* value = Field(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_array() || value->size() < minCount || value->size() > maxCount || value->size() % step != 0) {
        return Fail("\"" + std::string(key) + "\" is not an array of " + std::to_string(minCount) + ".." +
                    std::to_string(maxCount) + " numbers in groups of " + std::to_string(step));
    }
    out.clear();
    for (const auto& element : *value) {
        int number = 0;
        if (!WholeNumber(element, lo, hi, number)) {
            return Fail("\"" + std::string(key) + "\" holds a value that is not a whole number in " +
                        std::to_string(lo) + ".." + std::to_string(hi));
        }
        out.push_back(number);
    }
    return true;
}

const nlohmann::json* FieldReader::SeatArray(const char* key)
{
    const nlohmann::json* value = Field(key);
    if (value == nullptr) {
        return nullptr;
    }
    if (!value->is_array() || value->size() != kSeatCount) {
        Fail("\"" + std::string(key) + "\" is not an array of one value for each of the 4 seats");
        return nullptr;
    }
    return value;
}

bool FieldReader::SeatBools(const char* key, std::array<bool, kSeatCount>& out)
{
    const nlohmann::json* array = SeatArray(key);
    if (array == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        if (!(*array)[i].is_boolean()) {
            return Fail("\"" + std::string(key) + "\" holds a value that is not true or false");
        }
        out[i] = (*array)[i].get<bool>();
    }
    return true;
}

bool FieldReader::SeatTexts(const char* key, std::size_t maxBytes, std::array<std::string, kSeatCount>& out)
{
    const nlohmann::json* array = SeatArray(key);
    if (array == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        const auto& text = (*array)[i];
        if (!IsCleanText(text, 0, maxBytes)) {
            return Fail("\"" + std::string(key) + "\" holds a value that is not a text of at most " +
                        std::to_string(maxBytes) + " bytes without control characters");
        }
        out[i] = text.get<std::string>();
    }
    return true;
}

bool FieldReader::Finish()
{
    if (Failed()) {
        return false;
    }
    for (const auto& [key, value] : mObject.items()) {
        if (std::find(mRead.begin(), mRead.end(), key) == mRead.end()) {
            return Fail("unexpected field " + Quoted(key));
        }
    }
    return true;
}

} // namespace net
