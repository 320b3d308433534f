#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt
{
enum class SystemLanguage
{
    Korean,
    English,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    Unknown
};

/// The enumerator's name.
std::string_view NameOf(SystemLanguage language);
std::optional<SystemLanguage> SystemLanguageNamed(std::string_view name);
} // namespace cobalt

/// Facts about the application and the machine that it runs on.
namespace cobalt::Device
{
inline constexpr std::string_view kCompanyName = "Cobalt Fortress Team";
inline constexpr std::string_view kProductName = "Cobalt Fortress";
inline constexpr std::string_view kIdentifier = "game.cobaltfortress";
inline constexpr std::string_view kPlatform = "Linux";

std::string_view Version();

/// Tells this build of the program from every other.
std::string BuildId();

/// The player's folder for this game under XDG_DATA_HOME, made owner-only if it is not there yet.
std::filesystem::path DataFolder();

/// A random id, made once and kept in the folder. It is a guest's only proof of their account, so it is a secret.
std::string Id(const std::filesystem::path& dataFolder);

/// The language that the locale variables ask for.
SystemLanguage Language();

/// The language of a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// Hands a web address or an absolute path to the desktop, without waiting. Logs why, and says so, when it cannot.
bool Open(const std::string& addressOrPath);
} // namespace cobalt::Device
