/*
 * Packs save texts in both packings and unpacks them again, then feeds the reader damaged bytes,
 * which it has to refuse with std::runtime_error.
 */
#include <gtest/gtest.h>

#include "backend/Player.h"
#include "backend/StoredState.h"
#include "engine/platform/FlatJson.h"

namespace cobalt::backend
{
TEST(StoredState, ComesBackAsItWentInAndRefusesWhatIsDamaged)
{
    const Keys form = LateSaveForm(0);
    const std::string late = WriteFlatJson({form.begin(), form.end()});
    EXPECT_EQ(StoredState::Text("{\"Jewel\":\"5\"}", false), "{\"Jewel\":\"5\"}") << "as an older server stored it";

    for (const auto packing : {StoredState::Packing::Fast, StoredState::Packing::Tight})
    {
        // Packing takes plain bytes: the run of 200'000 sevens is no save at all and still has to
        // come back whole.
        for (const std::string& text : {late, std::string("{}"), std::string(200'000, '7')})
            EXPECT_EQ(StoredState::Text(StoredState::Of(text, packing).bytes, true), text);

        const std::string packed = StoredState::Of(late, packing).bytes;
        std::string flipped = packed;
        // XOR with 0x55 changes the byte whatever it was, and the length stays right, so the size
        // alone cannot give this damage away.
        flipped[packed.size() / 2] ^= 0x55;
        for (const std::string& damaged : {packed.substr(0, packed.size() - 1), packed.substr(0, 6), packed + "x",
                                           std::string(), std::string("{\"Jewel\":\"5\"}"), flipped})
            EXPECT_THROW(StoredState::Text(damaged, true), std::runtime_error) << damaged.size();

        // A damaged one leaves the thread's reader sound for the next.
        EXPECT_EQ(StoredState::Text(packed, true), late);
    }
    EXPECT_LT(StoredState::Of(late, StoredState::Packing::Tight).bytes.size(), 4000) << "one page of the database";
}
} // namespace cobalt::backend
