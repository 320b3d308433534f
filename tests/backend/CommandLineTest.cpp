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
    EXPECT_EQ(full.listen.host, "::1");
    EXPECT_EQ(full.listen.port, 80);
    EXPECT_EQ(full.server.notice, "Hello");
    EXPECT_TRUE(full.server.closed);
    EXPECT_TRUE(full.backupFile.empty());

    EXPECT_EQ(CommandLine::Parse(Arguments{"--data", "here", "--backup", "copy.db"}).backupFile, "copy.db");
}

TEST(CommandLine, RefusesWhatItCannotFollow)
{
    const Arguments cases[] = {{},
                               {"--data"},
                               {"--data", "d", "-x"},
                               {"--data", "d", "--listen", "80"},
                               {"--data", "d", "--listen", "a:65536"},
                               {"--data", "d", "--backup"}};
    for (const Arguments& arguments : cases)
        EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument) << testing::PrintToString(arguments);
}
} // namespace cobalt::backend
