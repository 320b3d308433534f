/*
 * Reads settings.toml into a Settings and turns a wrong entry into an exception that names its
 * file and line. kEntries ties each name in the file to a member and to a kind of value; Load
 * looks up the names it finds there, has Requirement judge the value, and stores it through the
 * member pointer. Checks and defaults that involve two settings follow once the whole table is
 * read.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace cobalt
{
namespace
{
enum class Kind
{
    Text,
    WebAddress,
    Key
};

// `field` says which member receives the value, so a new plain setting needs just a member and a
// line in kEntries.
struct Entry
{
    std::string_view name;
    std::string Settings::*field;
    Kind kind = Kind::Text;
};

constexpr Entry kEntries[] = {
    {"server", &Settings::server, Kind::WebAddress},
    {"alternate_server", &Settings::alternateServer, Kind::WebAddress},
    {"backup_server", &Settings::backupServer, Kind::WebAddress},
    {"key", &Settings::key, Kind::Key},
    {"backup_key", &Settings::backupKey, Kind::Key},
    {"rewarded_ad_unit", &Settings::rewardedAdUnit},
    {"interstitial_ad_unit", &Settings::interstitialAdUnit},
    {"ad_test_device", &Settings::adTestDevice},
    {"store_page", &Settings::storePage, Kind::WebAddress},
    {"fan_site", &Settings::fanSite, Kind::WebAddress},
    {"social_page", &Settings::socialPage, Kind::WebAddress},
    {"promotional_code", &Settings::promotionalCode},
};

[[noreturn]] void Fail(const std::filesystem::path& file, const toml::source_region& place, std::string_view problem)
{
    throw std::runtime_error(fmt::format("{}, line {}: {}", file.string(), place.begin.line, problem));
}

toml::table Parse(const std::filesystem::path& file)
{
    try
    {
        // A file that Files::Read returns nothing for parses as empty text and gives an empty
        // table, so the defaults hold.
        return toml::parse(Files::Read(file).value_or(""));
    }
    catch (const toml::parse_error& error)
    {
        Fail(file, error.source(), error.description());
    }
}

/// What the value should have been; empty when it is sound.
std::string_view Requirement(Kind kind, const toml::node& node)
{
    if (!node.is_string())
        return "a text in quotes";
    // The check above makes this pointer valid: as_string() gives null for a node of another type.
    const std::string& value = node.as_string()->get();
    // An empty text passes for every kind and leaves the setting as if it were not in the file.
    if (value.empty())
        return {};
    if (kind == Kind::WebAddress && !value.starts_with("http://") && !value.starts_with("https://"))
        return "an address that starts with http:// or https://";
    if (kind == Kind::Key && !Crypto::IsAesKey(value))
        return "16, 24 or 32 bytes long";
    return {};
}
} // namespace

Settings Settings::Load(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / "settings.toml";
    const toml::table table = Parse(file);

    Settings settings;
    for (const auto& [name, node] : table)
    {
        const Entry* entry = std::ranges::find(kEntries, name.str(), &Entry::name);
        if (entry == std::end(kEntries))
            Fail(file, name.source(), fmt::format("there is no setting \"{}\"", name.str()));
        if (const std::string_view requirement = Requirement(entry->kind, node); !requirement.empty())
            Fail(file, name.source(), fmt::format("\"{}\" must be {}", name.str(), requirement));
        settings.*entry->field = node.as_string()->get();
    }

    // A server that is not empty came from the table, so at() finds it.
    if (!settings.server.empty() && settings.key.empty())
        Fail(file, table.at("server").source(), "\"server\" needs a \"key\": the text of that server's envelope.key");
    if (settings.alternateServer.empty())
        settings.alternateServer = settings.server;
    if (settings.backupKey.empty())
        settings.backupKey = settings.key;
    return settings;
}
} // namespace cobalt
