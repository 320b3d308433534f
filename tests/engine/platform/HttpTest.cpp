/*
 * Checks the percent-encoding of form bodies, byte by byte.
 */
#include <gtest/gtest.h>

#include "engine/platform/Http.h"

namespace cobalt
{
TEST(Http, AFormIsEncodedAsEveryServerDecodesIt)
{
    // A space becomes %20 and a plus %2B, since form decoders read a bare plus as a space. Fields
    // come out sorted by name, as the last case shows.
    const std::pair<HttpForm, std::string> cases[] = {
        {{}, ""},
        {{{"data", "Az09-._~"}}, "data=Az09-._~"},
        {{{"data", "a+b/c=="}}, "data=a%2Bb%2Fc%3D%3D"},
        {{{"a b", "x&y=z"}, {"k", "%"}}, "a%20b=x%26y%3Dz&k=%25"},
        {{{"name", "\xED\x95\x9C\x7F"}}, "name=%ED%95%9C%7F"},
        {{{"zero", std::string("a\0b", 3)}, {"empty", ""}}, "empty=&zero=a%00b"},
    };
    for (const auto& [form, body] : cases)
        EXPECT_EQ(EncodeForm(form), body);
}
} // namespace cobalt
