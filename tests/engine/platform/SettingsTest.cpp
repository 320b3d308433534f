/*
 * Loads settings from throwaway folders and checks the defaults, the fallbacks and the error text.
 */
#include "engine/platform/Settings.h"

#include <gmock/gmock.h>

#include "engine/platform/Files.h"

namespace cobalt
{
namespace
{
// The result is returned by value, as the folder and its file are gone once this returns.
Settings LoadFrom(std::string_view text)
{
    const Files::TemporaryFolder folder;
    Files::WriteAtomically(folder.Path() / "settings.toml", text);
    return Settings::Load(folder.Path());
}

TEST(Settings, AreOptionalAndFallBackOnOneAnother)
{
    EXPECT_EQ(Settings::Load(Files::TemporaryFolder().Path()).server, "");

    // The alternate server falls back on the server and the backup key on the key, but the backup
    // server stays empty.
    const Settings settings = LoadFrom("server = 'https://example.org/'\nkey = '0123456789abcdef'");
    EXPECT_EQ(settings.alternateServer, "https://example.org/");
    EXPECT_EQ(settings.backupKey, "0123456789abcdef");
    EXPECT_EQ(settings.backupServer, "");
}

TEST(Settings, ABadFileIsOneErrorWithItsLine)
{
    for (const std::string line : {"server = ", "sever = 'x'", "fan_site = 3", "fan_site = 'file:///x'",
                                   "key = 'short'", "server = 'http://a/'"})
    {
        EXPECT_THAT([&] { LoadFrom("# Mine\n" + line + "\n"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("settings.toml, line 2: ")))
            << line;
    }
}
} // namespace
} // namespace cobalt
