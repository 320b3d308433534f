/*
 * Checks counting, cutting, validating and decoding of UTF-8 by character, not byte.
 */
#include "engine/platform/Utf8.h"

#include <gtest/gtest.h>

namespace cobalt
{
TEST(Utf8, MeasuresAndCutsInCharacters)
{
    EXPECT_EQ(Utf8::Length("añ코😀"), 4u);
    EXPECT_EQ(Utf8::Substring("añ코😀", 1, 3), "ñ코😀");
    EXPECT_EQ(Utf8::Substring("añ", 5), "");
}

TEST(Utf8, RefusesBrokenSequences)
{
    // In order: a stray continuation byte, an overlong form, a cut-off sequence, a surrogate, and
    // a value above U+10FFFF.
    for (const char* text : {"\x80", "\xC0\xAF", "\xEC\xBD", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(Utf8::IsValid(text));
    EXPECT_EQ(Utf8::Decode("a\xECz"), U"a\uFFFDz");
}
} // namespace cobalt
