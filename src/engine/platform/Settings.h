#pragma once

#include <filesystem>
#include <string>

namespace cobalt
{
/// What the optional settings.toml in the data folder may set. Each comment begins with the name in the file.
struct Settings
{
    /// Throws one line that names the file and the line when the file is there but wrong.
    static Settings Load(const std::filesystem::path& dataFolder);

    /// server: the game server's address. Without one, the game starts a server of its own.
    std::string server;
    /// alternate_server: where the login window's other button leads; `server` unless set.
    std::string alternateServer;
    /// backup_server: where copies of the saves go. Beside a `server`, none means that no copies are sent.
    std::string backupServer;
    /// key: the text of the server's envelope.key; needed with `server`.
    std::string key;
    /// backup_key: the key of the backup server's replies; `key` unless set.
    std::string backupKey;

    /// rewarded_ad_unit, interstitial_ad_unit, ad_test_device: the ids for the advertising service.
    std::string rewardedAdUnit;
    std::string interstitialAdUnit;
    std::string adTestDevice;

    /// store_page, fan_site, social_page: addresses that the game opens in the browser.
    std::string storePage;
    std::string fanSite;
    std::string socialPage;

    /// promotional_code: the code of the promotional event. Without one, no code matches.
    std::string promotionalCode;
};
} // namespace cobalt
