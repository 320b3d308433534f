/*
 * Pins the exact JSON text, byte for byte.
 */
#include "engine/platform/FlatJson.h"

#include <gtest/gtest.h>

namespace cobalt
{
TEST(FlatJson, KeepsTheOrderAndWritesOnlyAscii)
{
    EXPECT_EQ(WriteFlatJson({}), "{}");
    // Characters beyond U+FFFF become surrogate pairs: U+1F600 gives D83D, DE00. The slash stays
    // bare, while 0x7F is escaped.
    EXPECT_EQ(WriteFlatJson({{"z", "\"\\/\b\t\n\f\r\x1f\x7f"}, {"한", "é😀"}, {"a", std::nullopt}}),
              R"({"z":"\"\\/\b\t\n\f\r\u001F\u007F","\uD55C":"\u00E9\uD83D\uDE00","a":null})");
}
} // namespace cobalt
