/*
 * Feeds argument lists to CommandLine::Parse and reads back the fields it fills: how to listen,
 * how the server behaves, where to back up and where to migrate. Two tests cover the lists that
 * are accepted, for options given as well as left out, and the last covers lists that must end in
 * std::invalid_argument. A list gives --data with a value unless its absence is the point.
 */
#include "backend/CommandLine.h"

#include <gtest/gtest.h>

namespace cobalt::backend
{
using Arguments = std::vector<std::string_view>;

TEST(CommandLine, IsLocalAndSellsNothingUnlessToldOtherwise)
{
    const CommandLine plain = CommandLine::Parse(Arguments{"--data", "here"});
    EXPECT_EQ(plain.listen.host, "127.0.0.1");
    EXPECT_FALSE(plain.server.acceptTestPurchases);

    const CommandLine full =
        CommandLine::Parse(Arguments{"--closed", "--listen", "[::1]:80", "--notice", "Hello", "--data", "here"});
    // The brackets keep the colons of an IPv6 address apart from the one before the port; the host
    // comes back without them.
    EXPECT_EQ(full.listen.host, "::1");
    EXPECT_EQ(full.listen.port, 80);
    EXPECT_EQ(full.server.notice, "Hello");
    EXPECT_TRUE(full.server.closed);
    EXPECT_TRUE(full.backupFile.empty());

    EXPECT_EQ(CommandLine::Parse(Arguments{"--data", "here", "--backup", "copy.db"}).backupFile, "copy.db");
    EXPECT_TRUE(plain.server.database.empty()) << "SQLite in the folder";
    EXPECT_EQ(
        CommandLine::Parse(Arguments{"--data", "d", "--database", "postgres://db.example/cobalt"}).server.database,
        "postgres://db.example/cobalt");
    EXPECT_EQ(CommandLine::Parse(Arguments{"--data", "d", "--migrate-to", "postgresql:///cobalt"}).migrateTo,
              "postgresql:///cobalt");
}

TEST(CommandLine, TakesEachLimitAndTheServingOfConnections)
{
    const CommandLine parsed = CommandLine::Parse(
        Arguments{"--threads", "4", "--connections-per-address", "9", "--request-seconds", "5", "--trusted-proxy",
                  "10.0.0.1", "--trusted-proxy", "::1", "--limit", "chat-per-account=2/0.5", "--limit",
                  "accounts-per-address=7/60", "--listen", "0.0.0.0:80", "--data", "d"});
    EXPECT_EQ(parsed.listen.threads, 4u);
    EXPECT_EQ(parsed.listen.connectionsPerAddress, 9u);
    EXPECT_EQ(parsed.listen.requestDeadline, std::chrono::seconds(5));
    // A repeated --trusted-proxy adds to the list, in the order given, and does not replace the
    // one before.
    EXPECT_EQ(parsed.listen.trustedProxies, (std::vector<std::string>{"10.0.0.1", "::1"}));
    EXPECT_EQ(parsed.listen.host, "0.0.0.0") << "--listen leaves the other options of serving as they were";
    // A limit reads name=burst/seconds, so 2/0.5 is a burst of 2 with 0.5 seconds each; the
    // seconds may be a fraction.
    EXPECT_EQ(parsed.server.limits.chatPerAccount.burst, 2);
    EXPECT_EQ(parsed.server.limits.chatPerAccount.secondsEach, 0.5);
    EXPECT_EQ(parsed.server.limits.accountsPerAddress.burst, 7);
    EXPECT_EQ(parsed.server.limits.chatPerAddress.burst, 100) << "the others keep their defaults";
}

TEST(CommandLine, RefusesWhatItCannotFollow)
{
    // Apart from the two lists without a folder, each has --data in order, so that only what
    // follows can be the cause. 65536 is one above the highest port, and a bare 80 has no host. A
    // limit needs a known name, a value, a burst above zero and seconds that are not negative. A
    // file path is no database URL, and --backup does not go with a PostgreSQL database.
    const Arguments cases[] = {{},
                               {"--data"},
                               {"--data", "d", "-x"},
                               {"--data", "d", "--listen", "80"},
                               {"--data", "d", "--listen", "a:65536"},
                               {"--data", "d", "--threads", "0"},
                               {"--data", "d", "--limit", "chat-per-account"},
                               {"--data", "d", "--limit", "chat=1/1"},
                               {"--data", "d", "--limit", "chat-per-account=0/1"},
                               {"--data", "d", "--limit", "chat-per-account=1/-1"},
                               {"--data", "d", "--backup"},
                               {"--data", "d", "--database", "/srv/cobalt.db"},
                               {"--data", "d", "--database", "postgresql:///cobalt", "--backup", "copy.db"},
                               {"--data", "d", "--migrate-to", "/srv/cobalt.db"}};
    for (const Arguments& arguments : cases)
        EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument) << testing::PrintToString(arguments);
}
} // namespace cobalt::backend
