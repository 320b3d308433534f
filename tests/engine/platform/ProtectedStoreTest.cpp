/*
 * Checks that a secret store falls back to memory when no keyring can be reached.
 */
#include "engine/platform/ProtectedStore.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "support/ErrorWatch.h"

namespace cobalt
{
TEST(KeyringStore, WithoutAKeyringASecretLastsForTheRun)
{
    // Set before the store exists, so that it finds no session bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    KeyringStore store;

    EXPECT_FALSE(store.Read("Code"));
    store.Write("Code", "12,34");
    EXPECT_EQ(store.Read("Code"), "12,34");
    // Three calls, but a single log line.
    EXPECT_THAT(LoggedLines(), testing::ElementsAre(testing::StartsWith("No keyring")));
}
} // namespace cobalt
