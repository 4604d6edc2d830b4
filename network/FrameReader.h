#pragma once
// The common part of the two readers: a frame parsed within the limits, and its fields read one
// by one, each checked for its type and range. The first fault found is the frame's error.

#include "engine/CardTypes.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// A frame within the size limit, valid UTF-8 JSON, one object whose values are plain values or
// arrays of plain values, no field twice. Otherwise `error` says why. Never throws.
struct ParsedFrame {
    nlohmann::json object;
    std::string error;
};
ParsedFrame ParseFrame(std::string_view frame) noexcept;

// Reads the fields of one message. Each call reads one field and returns false once any field
// has failed; Finish then refuses fields no call asked for.
class FieldReader {
public:
    explicit FieldReader(const nlohmann::json& object) : mObject(object) {}

    bool Has(const char* key) const { return mObject.contains(key); }

    bool Int(const char* key, int lo, int hi, int& out);
    bool Seat(const char* key, SeatIndex& out);
    // A seat, or none (-1).
    bool SeatOrNone(const char* key, SeatIndex& out);
    bool Card(const char* key, CardIndex& out);
    // Only the value true.
    bool True(const char* key);
    // Valid UTF-8 of minBytes..maxBytes bytes and no control characters.
    bool Text(const char* key, std::size_t minBytes, std::size_t maxBytes, std::string& out);
    // Different cards, at most maxCount.
    bool Cards(const char* key, std::size_t maxCount, CardList& out);
    // minCount..maxCount whole numbers in lo..hi, a multiple of `step` of them.
    bool Ints(const char* key, std::size_t minCount, std::size_t maxCount, std::size_t step, int lo, int hi,
              std::vector<int>& out);
    // One whole number in lo..hi for each seat.
    template <typename T> bool SeatInts(const char* key, int lo, int hi, std::array<T, kSeatCount>& out);
    bool SeatBools(const char* key, std::array<bool, kSeatCount>& out);
    bool SeatTexts(const char* key, std::size_t maxBytes, std::array<std::string, kSeatCount>& out);

    // Refuses the first field that no call read.
    bool Finish();
    bool Fail(std::string reason);
    bool Failed() const { return !mError.empty(); }
    const std::string& Error() const { return mError; }

private:
    // The field, or null after recording that it is missing.
    const nlohmann::json* Field(const char* key);
    // An array of exactly kSeatCount values, or null.
    const nlohmann::json* SeatArray(const char* key);
    bool WholeNumber(const nlohmann::json& value, int lo, int hi, int& out) const;

    const nlohmann::json& mObject;
    std::vector<std::string> mRead;
    std::string mError;
};

template <typename T> bool FieldReader::SeatInts(const char* key, int lo, int hi, std::array<T, kSeatCount>& out)
{
    const nlohmann::json* array = SeatArray(key);
    if (array == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        int value = 0;
        if (!WholeNumber((*array)[i], lo, hi, value)) {
            return Fail("\"" + std::string(key) + "\" holds a value that is not a whole number in " +
                        std::to_string(lo) + ".." + std::to_string(hi));
        }
        out[i] = static_cast<T>(value);
    }
    return true;
}

// A text fit for a log line: at most `maxBytes` of it, quoted, anything but printable ASCII escaped.
std::string Quoted(std::string_view text, std::size_t maxBytes = 40);

} // namespace net
