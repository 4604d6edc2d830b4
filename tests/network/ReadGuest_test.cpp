// The host's reader of a guest's frames: what it refuses and why, and what it lets through.

#include "network/MessageCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace net;

struct RefusedFrame {
    const char* name;
    std::string frame;
    // A part of the error that says why.
    const char* why;
};

std::string HelloFrame(const std::string& code, const std::string& name)
{
    return R"({"type":"hello","protocol":1,"tableCode":")" + code + R"(","name":")" + name + R"("})";
}

// {"type":"bye"} padded with blanks to `size` bytes.
std::string ByeOfSize(std::size_t size)
{
    std::string frame = R"({"type":"bye"})";
    frame.resize(size, ' ');
    return frame;
}

std::string Nested(int depth)
{
    return R"({"type":"move","card":)" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

std::vector<RefusedFrame> Refusals()
{
    return {
        {"OverTheSizeLimit", ByeOfSize(kMaxFrameBytes + 1), "over the limit"},
        {"Empty", "", "not JSON"},
        {"Unfinished", R"({"type":"bye")", "not JSON"},
        {"TrailingBytes", R"({"type":"bye"} {})", "not JSON"},
        {"Comment", R"({"type":"bye"} // hi)", "not JSON"},
        {"BadUtf8Byte", HelloFrame("123456", "\xff"), "UTF-8"},
        {"OverlongUtf8", HelloFrame("123456", "\xc0\xaf"), "UTF-8"},
        {"LoneSurrogate", HelloFrame("123456", "\\ud800"), "not JSON"},
        {"NotAnObject", R"(["bye"])", "one JSON object"},
        {"Scalar", "7", "one JSON object"},
        {"ObjectInside", R"({"type":"bye","x":{}})", "too deep"},
        {"ArrayInArray", R"({"type":"move","card":[[1]]})", "too deep"},
        {"DeepNesting", Nested(5000), "too deep"},
        {"FieldTwice", R"({"type":"move","card":1,"card":2})", "\"card\" given twice"},
        {"NoType", R"({"card":1})", "missing field \"type\""},
        {"TypeNotText", R"({"type":5})", "\"type\" is not a text"},
        {"UnknownType", R"({"type":"cheat"})", "unknown type \"cheat\""},
        {"HostsType", R"({"type":"turn","seat":0})", "unknown type"},
        {"MoveWithoutCard", R"({"type":"move"})", "missing field \"card\""},
        {"CardTooHigh", R"({"type":"move","card":52})", "0..51"},
        {"CardNegative", R"({"type":"move","card":-1})", "0..51"},
        {"CardHuge", R"({"type":"move","card":18446744073709551615})", "0..51"},
        {"CardBeyond64Bits", R"({"type":"move","card":99999999999999999999})", "0..51"},
        {"CardFraction", R"({"type":"move","card":5.0})", "0..51"},
        {"CardExponent", R"({"type":"move","card":1e1})", "0..51"},
        {"CardText", R"({"type":"move","card":"5"})", "0..51"},
        {"CardNull", R"({"type":"move","card":null})", "0..51"},
        {"PayFalse", R"({"type":"move","pay":false})", "\"pay\" must be true"},
        {"PayText", R"({"type":"move","pay":"true"})", "\"pay\" must be true"},
        {"PayAndCard", R"({"type":"move","pay":true,"card":3})", "unexpected field \"card\""},
        {"ByeWithField", R"({"type":"bye","seat":2})", "unexpected field \"seat\""},
        {"ShortCode", HelloFrame("12345", "Ann"), "\"tableCode\""},
        {"LongCode", HelloFrame("1234567", "Ann"), "\"tableCode\""},
        {"CodeNotDigits", HelloFrame("12a456", "Ann"), "six digits"},
        {"CodeNumber", R"({"type":"hello","protocol":1,"tableCode":123456,"name":"Ann"})", "\"tableCode\""},
        {"EmptyName", HelloFrame("123456", ""), "\"name\""},
        {"LongName", HelloFrame("123456", std::string(kMaxNameBytes + 1, 'a')), "\"name\""},
        {"ControlInName", HelloFrame("123456", "A\\u0007nn"), "control"},
        {"NulInName", HelloFrame("123456", "A\\u0000nn"), "control"},
        {"NoName", R"({"type":"hello","protocol":1,"tableCode":"123456"})", "missing field \"name\""},
        {"ProtocolZero", R"({"type":"hello","protocol":0,"tableCode":"123456","name":"A"})", "\"protocol\""},
        {"ProtocolText", R"({"type":"hello","protocol":"1","tableCode":"123456","name":"A"})", "\"protocol\""},
        {"HelloExtraField", R"({"type":"hello","protocol":1,"tableCode":"123456","name":"A","seat":1})",
         "unexpected field \"seat\""},
    };
}

class GuestReaderRefuses : public ::testing::TestWithParam<RefusedFrame> {};

TEST_P(GuestReaderRefuses, WithItsReason)
{
    const auto read = ReadGuestMessage(GetParam().frame);
    ASSERT_FALSE(read) << GetParam().frame.substr(0, 200);
    EXPECT_NE(read.error.find(GetParam().why), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(Frames, GuestReaderRefuses, ::testing::ValuesIn(Refusals()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(GuestReader, ReadsEachMessage)
{
    EXPECT_EQ(*ReadGuestMessage(HelloFrame("004711", "Ann")).message, GuestMessage(net::Hello{1, "004711", "Ann"}));
    EXPECT_EQ(*ReadGuestMessage(R"({"type":"move","card":0})").message, GuestMessage(PlayCard{0}));
    EXPECT_EQ(*ReadGuestMessage(R"( { "card" : 51 , "type" : "move" } )").message, GuestMessage(PlayCard{51}));
    EXPECT_EQ(*ReadGuestMessage(R"({"type":"move","pay":true})").message, GuestMessage(PayPot{}));
    EXPECT_EQ(*ReadGuestMessage(R"({"type":"bye"})").message, GuestMessage(Bye{}));
}

TEST(GuestReader, TakesAFrameOfExactlyTheLimit)
{
    EXPECT_TRUE(ReadGuestMessage(ByeOfSize(kMaxFrameBytes)));
}

TEST(GuestReader, TakesANameOfTheLongestLengthInAnyScript)
{
    // 21 three-byte characters and one more byte: 64 bytes.
    std::string name;
    for (int i = 0; i < 21; ++i) {
        name += "\xe5\xa4\xa7";
    }
    name += "x";
    ASSERT_EQ(name.size(), kMaxNameBytes);
    const auto read = ReadGuestMessage(HelloFrame("123456", name));
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(std::get<net::Hello>(*read.message).name, name);
}

// A guest of another version may send anything beside the number; it must still be refused by
// that number, not as a malformed frame.
TEST(GuestReader, ReadsTheVersionOfAnotherVersionsHello)
{
    const auto read = ReadGuestMessage(R"({"type":"hello","protocol":7,"code":[1,2],"who":{"n":1}})");
    ASSERT_FALSE(read) << "an object inside any message is still too deep";
    const auto flat = ReadGuestMessage(R"({"type":"hello","protocol":7,"code":[1,2],"nickname":"Bo"})");
    ASSERT_TRUE(flat) << flat.error;
    EXPECT_EQ(std::get<net::Hello>(*flat.message).protocol, 7);
}

} // namespace
