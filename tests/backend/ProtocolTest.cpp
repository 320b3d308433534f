/*
 * Holds the fast readers of the protocol against slower ones that are easier to trust in a
 * comparison. A request goes through Request::Read and through nlohmann's parser, and both results
 * are brought into the same optional map. A list goes through IsIntegerList and through
 * ParseIntegers piece by piece. Fixed expectations stand beside the comparisons, since two readers
 * could be wrong in the same way.
 */
#include <random>
#include <tuple>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/Protocol.h"

namespace cobalt::backend
{
namespace
{
using Entries = std::map<std::string, std::string>;

/// What a full JSON reader makes of the text, read as a request: the strings of a flat object, null ones left out.
std::optional<Entries> AsFullReaderSees(std::string_view text)
{
    // Without exceptions a broken text gives a discarded value, which is no object and so counts
    // as refused.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        return std::nullopt;
    Entries entries;
    // Of a repeated name the parser keeps the last value, so "1" followed by null leaves no entry,
    // and null followed by "3" leaves "3".
    for (const auto& [name, value] : object.items())
    {
        if (value.is_string())
            entries.emplace(name, value.get<std::string>());
        else if (!value.is_null())
            return std::nullopt;
    }
    return entries;
}

std::optional<Entries> AsRequestReads(std::string_view text, const std::vector<std::string>& names)
{
    const std::optional<Request> request = Request::Read(text);
    if (!request)
        return std::nullopt;
    Entries entries;
    // A request is asked name by name, so an entry whose name is not in `names` goes unnoticed. A
    // new case with a new name needs that name in the test's list too.
    for (const std::string& name : names)
    {
        if (const std::string* value = request->Find(name))
            entries.emplace(name, *value);
    }
    return entries;
}

TEST(Request, ReadsExactlyWhatAFullJsonReaderReadsAsAFlatObjectOfStrings)
{
    using namespace std::string_literals;
    // The cases with a zero byte carry the s suffix, because a plain literal would be cut off at
    // that byte. After the object a zero byte ends the text, whatever follows it; before the
    // object or inside a string it makes the text refused.
    const std::string cases[] = {
        R"({})",
        R"( {"a":"1"} )",
        "\t{\r\n\"a\" :\n\"1\" , \"b\":\"\"}\n",
        R"({"a":"1","a":"2"})",
        R"({"a":"1","a":null})",
        R"({"a":null,"a":"3"})",
        R"({"a":null})",
        R"({"\"\\\/\b\f\n\r\t":"\u0041\u00e9\u20AC\uD83D\uDE00"})",
        "{\"a\":\"\\u0000\"}",
        "{\"k\":\"\xed\x95\x9c\xc3\xa9\xf0\x9f\x98\x80\x7f\"}",
        "\xef\xbb\xbf{\"a\":\"1\"}",
        "{\"a\":\"1\"}\0trailing"s,
        "{\"a\":\"1\"} \0"s,
        // Refused
        "",
        " ",
        R"([])",
        R"("a")",
        R"({"a":1})",
        R"({"a":true})",
        R"({"a":["1"]})",
        R"({"a":{"b":"1"}})",
        R"({"a":nul})",
        R"({"a":null )",
        R"({"a":"1",})",
        R"({,"a":"1"})",
        R"({"a" "1"})",
        R"({a:"1"})",
        R"({'a':'1'})",
        R"({"a":"1"}{"b":"2"})",
        R"({"a":"1"} x)",
        R"({"a":"1")",
        R"({"a":"1)",
        R"({"a":"\x41"})",
        R"({"a":"\u12"})",
        R"({"a":"\u12G4"})",
        R"({"a":"\uD83D"})",
        R"({"a":"\uD83Dx"})",
        R"({"a":"\uD83D\u0041"})",
        R"({"a":"\uDE00"})",
        "{\"a\":\"\t\"}",
        "{\"a\":\"\x1f\"}",
        "{\"a\":\"\0\"}"s,
        "\0{\"a\":\"1\"}"s,
        "{\"a\":\"\x80\"}",
        "{\"a\":\"\xc0\xaf\"}",
        "{\"a\":\"\xe0\x80\xaf\"}",
        "{\"a\":\"\xed\xa0\x80\"}",
        "{\"a\":\"\xf4\x90\x80\x80\"}",
        "{\"a\":\"\xf5\x80\x80\x80\"}",
        "{\"a\":\"\xe2\x82\"}",
        "\xef\xbb{\"a\":\"1\"}",
        " \xef\xbb\xbf{\"a\":\"1\"}",
    };
    for (const std::string& text : cases)
    {
        std::vector<std::string> names{"a", "b", "k", "\"\\/\b\f\n\r\t"};
        EXPECT_EQ(AsRequestReads(text, names), AsFullReaderSees(text)) << testing::PrintToString(text);
    }
    // Checks the value itself: the two surrogates must join into one character of four bytes.
    EXPECT_EQ(Request::Read(R"({"a":"\u0041\u00e9\uD83D\uDE00"})")->Text("a"), "Aé😀");
}

TEST(Request, ReadsALongFormOfEveryByteThatAStringMayHold)
{
    std::string value;
    // Runs through the 95 characters from 0x20 to 0x7e again and again. The quote and the
    // backslash are among them, so dump() writes escapes all along the text.
    for (int i = 0; i < 2000; ++i)
        value += static_cast<char>(0x20 + i % 0x5f);
    nlohmann::json object{{"long", value}, {"short", "x"}};
    const std::string text = object.dump();
    const std::optional<Request> request = Request::Read(text);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Text("long"), value);
    EXPECT_EQ(request->Text("short"), "x");
}
} // namespace

/// The list check read the slow, sure way: each piece between bars through ParseIntegers.
bool ReadsAsList(std::string_view text, bool groups)
{
    if (!groups)
        return ParseIntegers(text).has_value();
    size_t bar = 0;
    // For "1,2||3|" the pieces are "1,2", "", "3" and "". After the last one `bar` is npos, and
    // the loop ends before the wrapped `from` is used.
    for (size_t from = 0; bar != std::string_view::npos; from = bar + 1)
    {
        bar = text.find('|', from);
        const std::string_view piece = text.substr(from, bar == std::string_view::npos ? bar : bar - from);
        if (!piece.empty() && !ParseIntegers(piece))
            return false;
    }
    return true;
}

TEST(IntegerList, TakesWhatParseIntegersReadsAndEmptyGroups)
{
    // With 63 characters in front, the next one is the last byte of the first block of 64. In the
    // case of 62 zeros and ",-1" the minus is that byte and its digit opens the next block.
    const std::string longest(63, '1');
    // Each case is the text, whether bars may part it into groups, and whether it is sound.
    // Numbers must fit 32 bits with a sign, but leading zeros do not count against them: thirteen
    // digits that come to 1 are fine.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"", false, true},
        {"0", false, true},
        {"-12,3,-0", false, true},
        {"2147483647,-2147483648", false, true},
        {"2147483648", false, false},
        {"-2147483649", false, false},
        {"0000000000001", false, true},
        {"1,", false, false},
        {",1", false, false},
        {"1,,2", false, false},
        {"1-2", false, false},
        {"--1", false, false},
        {"-", false, false},
        {"1|2", false, false},
        {"1 ,2", false, false},
        {"+1", false, false},
        {"|", true, true},
        {"1,2||3|", true, true},
        {"|-1|", true, true},
        {"1|,2", true, false},
        {"1,|2", true, false},
        {"1|-", true, false},
        {longest + ",1", false, false},
        {std::string(62, '0') + ",-1", false, true},
        {std::string(63, '0') + "-1", false, false},
    };
    for (const auto& [text, groups, sound] : cases)
    {
        EXPECT_EQ(IsIntegerList(text, groups), sound) << text << (groups ? " in groups" : "");
        // The slow reader has to meet the same expectations, since the random texts below have
        // only its word to go by.
        EXPECT_EQ(ReadsAsList(text, groups), sound) << text << (groups ? " in groups" : "");
    }

    // Texts of every length around the blocks of 64 bytes that the check reads, faults among them anywhere.
    std::mt19937 random(7);
    // Only the last five characters are drawn from here, so three in five of the separators are
    // commas.
    const std::string_view alphabet = "0123456789,,,|-";
    for (int round = 0; round < 20000; ++round)
    {
        std::string text;
        // Up to 199 bytes, which reaches into a fourth block.
        const size_t size = random() % 200;
        for (size_t i = 0; i < size; ++i)
        {
            const bool digit = random() % 3 != 0;
            text += digit ? static_cast<char>('0' + random() % 10) : alphabet[10 + random() % 5];
        }
        // About one text in eight gets a byte overwritten. A 9 may leave it sound, so the outcome
        // is not known beforehand and only the comparison decides.
        if (random() % 8 == 0 && !text.empty())
            text[random() % text.size()] = "x 9+"[random() % 4];
        for (const bool groups : {false, true})
            ASSERT_EQ(IsIntegerList(text, groups), ReadsAsList(text, groups)) << text << (groups ? " in groups" : "");
    }
}
} // namespace cobalt::backend
