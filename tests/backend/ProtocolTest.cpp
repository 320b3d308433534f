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
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        return std::nullopt;
    Entries entries;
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
    EXPECT_EQ(Request::Read(R"({"a":"\u0041\u00e9\uD83D\uDE00"})")->Text("a"), "Aé😀");
}

TEST(Request, ReadsALongFormOfEveryByteThatAStringMayHold)
{
    std::string value;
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
} // namespace cobalt::backend
