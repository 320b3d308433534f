#include "backend/LoginKeyThrottle.h"
#include "backend/HttpFront.h"
#include "backend/Loopback.h"
#include "backend/ServerFixture.h"

namespace cobalt::backend
{
namespace
{
class LoginKeys : public ServerFixture
{
protected:
    /// A device whose requests come from the source.
    Player DeviceAt(const std::string& source, std::string loginId)
    {
        return {[this, source](const std::string& path, const std::string& data) {
                    return m_Server->Handle(path, data, source);
                },
                m_Server->Key(), std::move(loginId)};
    }

    /// Another's device that knows the account id and guesses at its key.
    Player AttackerAt(const std::string& source, const Player& victim)
    {
        Player attacker = DeviceAt(source, "none");
        attacker.userId = victim.userId;
        return attacker;
    }

    /// Wrong keys until the attacker's allowance is spent: a key other than the right one, each time, and every other
    /// one on a command that only reads, which counts the same.
    static void Guess(Player& attacker, const Player& victim, int64_t times)
    {
        for (int64_t guess = 1; guess <= times; ++guess)
        {
            attacker.loginKey = std::to_string(std::stoll(victim.loginKey) % 1'000'000 + guess);
            ASSERT_EQ(guess % 2 == 0 ? attacker.Save() : attacker.Send("getmaillist").head, "keyerror?0");
        }
    }

    static constexpr int64_t kBurst = LoginKeyThrottle::kPerAccount.burst;
    static constexpr int64_t kRefill = LoginKeyThrottle::kPerAccount.secondsPerKey;
};

TEST_F(LoginKeys, AnAttackersGuessesStopBeingJudgedWhileTheOwnersDevicesGoOn)
{
    Player owner = DeviceAt("owner", "Ann");
    owner.Login();
    Player attacker = AttackerAt("attacker", owner);
    Guess(attacker, owner, kBurst);

    // Even the right key is now refused, unjudged, as it would be for a wrong one.
    attacker.loginKey = owner.loginKey;
    EXPECT_EQ(attacker.Save(), "keyerror?0");
    EXPECT_EQ(owner.Save(), "saveuserdata?1");

    // A device elsewhere gets in again by logging in, which always works, and is heard from then on.
    Player laptop = DeviceAt("café", "Ann");
    EXPECT_GT(laptop.Login().size(), size_t(LoginField::SavedAt));
    EXPECT_EQ(laptop.Save(), "saveuserdata?1");

    // One guess comes back with each refill, and is judged.
    attacker.loginKey = laptop.loginKey;
    m_Now += kRefill - 1;
    EXPECT_EQ(attacker.Save(), "keyerror?0");
    m_Now += 1;
    EXPECT_EQ(attacker.Save(), "saveuserdata?1");
}

TEST_F(LoginKeys, ATrustedSourceThatGuessesTooIsHeldBackOnItsOwn)
{
    Player owner = DeviceAt("home", "Ann");
    owner.Login();

    // Someone behind the owner's own address spends the account's allowance first, and then a smaller one of that
    // address, which the owner shares.
    Player neighbour = AttackerAt("home", owner);
    Guess(neighbour, owner, kBurst);
    EXPECT_EQ(owner.Save(), "saveuserdata?1");
    Guess(neighbour, owner, LoginKeyThrottle::kPerTrustedSource.burst);
    EXPECT_EQ(owner.Save(), "keyerror?0");
    m_Now += kRefill;
    EXPECT_EQ(owner.Save(), "saveuserdata?1");
}

TEST_F(LoginKeys, ADeviceThatOnlyReadsStaysTrustedAndTrustOutlivesARestart)
{
    Player owner = DeviceAt("home", "Ann");
    owner.Login();
    m_Now += 23 * kHour;
    EXPECT_EQ(owner.Send("getmaillist").head, "getmaillist?1");
    m_Now += 23 * kHour;
    Restart();

    Player attacker = AttackerAt("attacker", owner);
    Guess(attacker, owner, kBurst);
    EXPECT_EQ(owner.Send("getmaillist").head, "getmaillist?1")
        << "a day and more since its login, but not since a read";
    EXPECT_EQ(owner.Save(), "saveuserdata?1");
    attacker.loginKey = owner.loginKey;
    EXPECT_EQ(attacker.Send("getmaillist").head, "keyerror?0");
}

TEST_F(LoginKeys, OneSourceGuessingAtManyAccountsIsHeldBackAcrossThem)
{
    const Player ann = LoggedIn("Ann");
    const Player bob = LoggedIn("Bob");
    Player cat = DeviceAt("cat's phone", "Cat");
    cat.Login();

    Player attacker = AttackerAt("attacker", ann);
    Guess(attacker, ann, kBurst / 2);
    attacker.userId = bob.userId;
    Guess(attacker, bob, kBurst - kBurst / 2);
    attacker.userId = cat.userId;
    attacker.loginKey = cat.loginKey;
    EXPECT_EQ(attacker.Save(), "keyerror?0");
    EXPECT_EQ(cat.Save(), "saveuserdata?1");
    // The accounts themselves still have guesses left for anybody else.
    EXPECT_EQ(ann.Save(), "saveuserdata?1");
}

TEST_F(LoginKeys, RowsThatHoldNothingAnyMoreAreForgottenAFewHundredAtATime)
{
    const Player ann = LoggedIn("Ann");
    Database database = Operator();
    database.Execute("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                     "INSERT INTO allowances (claim, whole_at) SELECT 'chat@' || i, ? - i FROM n",
                     m_Now);
    database.Execute("INSERT INTO allowances (claim, whole_at) VALUES ('chat@live', ?)", m_Now + kHour);
    database.Execute("INSERT INTO key_guesses_by_source (source, full_at) SELECT claim, whole_at FROM allowances");
    const auto left = [&] {
        return fmt::format("{} {}", database.Integer("SELECT count(*) FROM allowances").value(),
                           database.Integer("SELECT count(*) FROM key_guesses_by_source").value());
    };

    EXPECT_EQ(ann.Save(), "saveuserdata?1");
    EXPECT_EQ(left(), "1201 1201") << "swept at the login, and not again within the minute";
    m_Now += 60;
    std::vector<std::string> after;
    for (int save = 0; save < 4; ++save)
    {
        EXPECT_EQ(ann.Save(), "saveuserdata?1");
        after.push_back(left());
    }
    EXPECT_THAT(after, testing::ElementsAre("701 701", "201 201", "1 1", "1 1"));
}

TEST_F(LoginKeys, OverHttpTheSourceIsThePeersAddress)
{
    const HttpFront front(*m_Server);
    const auto deviceAt = [&](const char* address, std::string loginId) {
        return Player([&front, address](const std::string&,
                                        const std::string& data) { return PostFrom(address, front.Port(), "/", data); },
                      m_Server->Key(), std::move(loginId));
    };
    Player owner = deviceAt("127.0.0.1", "Ann");
    owner.Login();
    Player attacker = deviceAt("127.0.0.2", "none");
    attacker.userId = owner.userId;
    Guess(attacker, owner, kBurst);

    attacker.loginKey = owner.loginKey;
    EXPECT_EQ(attacker.Save(), "keyerror?0");
    EXPECT_EQ(owner.Save(), "saveuserdata?1");
    // Within the process, every request comes from the same nowhere, which the owner has not shown the key from.
    Player inProcess = Device("Ann");
    inProcess.userId = owner.userId;
    inProcess.loginKey = owner.loginKey;
    EXPECT_EQ(inProcess.Save(), "keyerror?0");
}
} // namespace
} // namespace cobalt::backend
