#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace cobalt::backend
{
/// What a copy moved.
struct CopyCount
{
    int64_t tables = 0;
    int64_t rows = 0;
};

/// Copies everything that the SQLite database of the data folder holds, as it stands at one moment, into the database
/// that `target` names (see ServerOptions::database), which must hold no players yet. Accounts, saves, credits, mail,
/// boards and chat keep their ids and serials, and the target never hands out an id or serial that the source ever
/// gave, so that what games hold and send goes on meaning the same. The copy is one transaction: on any failure the
/// target is left as it was. Throws, saying why, when it cannot.
CopyCount CopyPlayers(const std::filesystem::path& dataFolder, const std::string& target);
} // namespace cobalt::backend
