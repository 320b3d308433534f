/*
 * Checks the stored device id, the mapping from locale to language and the filter on what may be
 * opened. The id lives in a file under the folder passed in, so temporary folders stand for
 * separate devices.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include "engine/platform/Files.h"

namespace cobalt
{
TEST(Device, TheIdIsMadeOnceAndOnlyItsOwnerReadsIt)
{
    using std::filesystem::perms;
    const Files::TemporaryFolder folder;
    const std::string id = Device::Id(folder.Path());

    EXPECT_EQ(Device::Id(folder.Path()), id);
    EXPECT_NE(Device::Id(Files::TemporaryFolder().Path()), id);
    // Compares the whole permission set, so one extra bit for group or others fails the test.
    EXPECT_EQ(std::filesystem::status(folder.Path() / "device-id").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(Device, TheLocaleNamesTheLanguage)
{
    // The language code is matched whole: "kok" is not "ko". For Chinese the region picks the
    // script, and of a list such as "es:en" the first entry counts.
    const std::pair<const char*, const char*> cases[] = {{"ko_KR.UTF-8", "Korean"},
                                                         {"kok_IN", "Unknown"},
                                                         {"ja", "Japanese"},
                                                         {"zh_HK.UTF-8", "ChineseTraditional"},
                                                         {"zh_CN", "ChineseSimplified"},
                                                         {"es:en", "Spanish"},
                                                         {"C", "Unknown"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(NameOf(Device::LanguageOfLocale(locale)), language) << locale;
}

TEST(Device, OpensOnlyWebAddressesAndFiles)
{
    for (const char* target : {"", "--help", "ssh://example.org"})
        EXPECT_FALSE(Device::Open(target)) << target;
}
} // namespace cobalt
