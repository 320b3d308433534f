/*
 * Answers questions about the build, the player's folder, the device id and the language from
 * environment variables, /proc and a kept file, and hands addresses to the desktop's opener.
 * Nothing here caches an answer, so a changed variable shows at the next call. Language picks one
 * locale variable and leaves its reading to LanguageOfLocale.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace cobalt
{
namespace
{
// Must keep the order of SystemLanguage's enumerators: NameOf indexes it by the value, and
// SystemLanguageNamed casts the index back.
constexpr std::array<std::string_view, 7> kLanguageNames{
    "Korean", "English", "Japanese", "ChineseSimplified", "ChineseTraditional", "Spanish", "Unknown"};
constexpr size_t kIdLength = 32;

std::string_view Environment(const char* name)
{
    // getenv gives null for an unset variable, and a string_view cannot be made from null. To
    // callers, unset and empty look the same.
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::string_view NameOf(SystemLanguage language)
{
    return kLanguageNames.at(static_cast<size_t>(language));
}

// The match is exact, case included. "Unknown" is a name like the others, so it gives that
// enumerator and not an empty result.
std::optional<SystemLanguage> SystemLanguageNamed(std::string_view name)
{
    const auto found = std::ranges::find(kLanguageNames, name);
    if (found == kLanguageNames.end())
        return std::nullopt;
    return static_cast<SystemLanguage>(found - kLanguageNames.begin());
}

std::string_view Device::Version()
{
    return COBALT_VERSION;
}

std::string Device::BuildId()
{
    // The executable's modification time goes into the hash, so a newly linked program gets a new
    // id even when its version stays the same.
    const auto linked = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count();
    return Crypto::Sha256(fmt::format("{} {}", Version(), linked)).substr(0, kIdLength);
}

std::filesystem::path Device::DataFolder()
{
    std::filesystem::path root = Environment("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME falls back to HOME. Without HOME the result is the
    // relative ".local/share", which the second check turns into an exception.
    if (!root.is_absolute())
        root = std::filesystem::path(Environment("HOME")) / ".local/share";
    if (!root.is_absolute())
        throw std::runtime_error("there is no folder for the game's data: set HOME or XDG_DATA_HOME");

    const std::filesystem::path folder = root / "cobalt-fortress";
    Files::CreatePrivateFolder(folder);
    return folder;
}

std::string Device::Id(const std::filesystem::path& dataFolder)
{
    // The random text is made on every call, but it is used only when the file is not there yet.
    return Files::ReadOrCreateLine(dataFolder / "device-id", Crypto::RandomText(kIdLength));
}

SystemLanguage Device::Language()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        // The first variable that is not empty decides, even if its language is not in the table:
        // "fr:en" gives Unknown without a look at the "en" or at later variables.
        if (const std::string_view locale = Environment(variable); !locale.empty())
            return LanguageOfLocale(locale);
    }
    return SystemLanguage::Unknown;
}

SystemLanguage Device::LanguageOfLocale(std::string_view locale)
{
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
        {"ko", Korean},
        {"en", English},
        {"ja", Japanese},
        {"es", Spanish},
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh_MO", ChineseTraditional},
        {"zh_Hant", ChineseTraditional},
        {"zh", ChineseSimplified},
    };
    // Regions must stand before the bare "zh", which would match them too. The search for the end
    // of the name starts past the prefix, so "zh_TW.UTF-8" is cut to "zh_TW" for the first Chinese
    // entry, while "zh_CN.UTF-8" fails the regions and is cut to "zh" for the last.
    for (const auto& [prefix, language] : kLocales)
    {
        if (locale.substr(0, locale.find_first_of("_.@:", prefix.size())) == prefix)
            return language;
    }
    return Unknown;
}

bool Device::Open(const std::string& addressOrPath)
{
    if (!addressOrPath.starts_with("https://") && !addressOrPath.starts_with("http://") &&
        !addressOrPath.starts_with('/'))
    {
        Log::Line(fmt::format("Not opening \"{}\": it is neither a web address nor a file.", addressOrPath));
        return false;
    }

    // The argument array takes pointers to mutable characters, hence the local copies.
    std::string program = "xdg-open";
    std::string target = addressOrPath;
    char* const arguments[] = {program.data(), target.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ))
    {
        Log::Line(fmt::format("Cannot start {}: {}", program, std::strerror(error)));
        return false;
    }

    // The opener may last as long as the browser that it starts.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    // True means that the opener was started, not that it succeeded: the thread collects its exit
    // status, so that no zombie remains, and drops it.
    return true;
}
} // namespace cobalt
