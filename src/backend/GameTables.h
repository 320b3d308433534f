#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cobalt::backend
{
struct ShopRow
{
    /// Empty for a row that is not sold for money.
    std::string productId;
    int32_t index = 0;
    int32_t jewels = 0;
};

/// The little that the server must know of the game's tables, so as not to take a player's word for it.
struct GameTables
{
    /// A missing table is logged and counts as empty; a malformed one throws.
    static GameTables Load(const std::filesystem::path& folder);

    std::vector<ShopRow> shop;
    std::vector<int32_t> specialBosses;

    /// How the game writes a chat line on a numbered channel, in each language: {0} the channel, {1} the nickname, and
    /// {2}, at the end, the text.
    std::vector<std::string> chatChannelLines;
};
} // namespace cobalt::backend
