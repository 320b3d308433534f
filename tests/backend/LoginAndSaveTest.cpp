/*
 * Plays the game's side of login, save, floor rank and backup copy against a server, and judges
 * the server mostly by the record that the next login returns. A login gives a player the user id
 * and key that its later saves carry, so a test must log in before it saves, and a newer login
 * makes the older key useless. Tests move the clock through m_Now, restart the server over the
 * same data with Restart, and reach behind it into the database with Operator.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "backend/ServerFixture.h"
#include "backend/commands/Saves.h"
#include "engine/platform/Crypto.h"
#include "support/ErrorWatch.h"

namespace cobalt::backend
{
namespace
{
using LoginAndSave = ServerFixture;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// The first 42 fields, which every server sends.
Record FirstFields(const Record& record)
{
    // The smaller of the two lengths keeps the range inside a record that is too short, so the
    // comparison fails instead of reading past the end.
    return {record.begin(), record.begin() + std::min<ptrdiff_t>(record.size(), LoginField::LatestCredit)};
}

// Finds a key's field by its place in FurtherSaveKeys(): the login sends these fields in that
// order, so the third key is at FirstFurther + 2. A key that is not in the list gives the index
// just past the last one, where at() throws on a record of the full length.
std::string Further(const Record& record, std::string_view key)
{
    const auto keys = FurtherSaveKeys();
    const auto found = std::ranges::find(keys, key);
    return record.at(LoginField::FirstFurther + static_cast<size_t>(found - keys.begin()));
}

TEST_F(LoginAndSave, AFirstLoginStartsOnFloorOneInTheSystemLanguage)
{
    std::set<std::string> nicknames;
    // Each language logs in as a device of its own, and all three ask for the same nickname, so
    // just one of them can get it. A language without an index of its own ends up at 1.
    for (const auto& [language, index] : Keys{{"Korean", "0"}, {"ChineseTraditional", "4"}, {"Unknown", "1"}})
    {
        const Record record = Device(language).Login({{"systemLanguage", language}, {"UserNickName", "NoName1234"}});
        // Stops the test on a short record, since the iterator ranges and the operator[] below do
        // not check their bounds.
        ASSERT_EQ(record.size(), LoginField::FirstFurther + FurtherSaveKeys().size());
        EXPECT_THAT(std::vector(record.begin() + LoginField::LatestCredit, record.begin() + LoginField::FirstFurther),
                    ElementsAre("0", "", "0", ""));
        EXPECT_THAT(std::vector(record.begin() + LoginField::FirstFurther, record.end()), Each(IsEmpty()))
            << "the game keeps its own start values";
        EXPECT_EQ(record[LoginField::Language], index);
        EXPECT_EQ(record[LoginField::Floor], "1");
        EXPECT_EQ(record[LoginField::SavedAt], "0");
        EXPECT_THAT(record[LoginField::Nickname], testing::StartsWith("NoName"));
        nicknames.insert(record[LoginField::Nickname]);
    }
    EXPECT_TRUE(nicknames.contains("NoName1234"));
    EXPECT_EQ(nicknames.size(), 3u) << "a guest's name is nobody else's";
    EXPECT_EQ(Device("").Send("login").head, "login?0");
}

TEST_F(LoginAndSave, AllThatWasSavedComesBackAfterARestart)
{
    Player ann = LoggedIn("Ann");
    // Kept because the next login changes the player's key; the ids and the transfer code must
    // stay what they were.
    const Player before = ann;
    EXPECT_EQ(ann.Save({{"UserNickName", "코발트"}}), "saveuserdata?1");

    // The minute between save and login lets the record tell the two times apart: 1700000000
    // before it, 1700000060 after.
    m_Now += 60;
    Restart({.notice = "Fish & chips"});
    const Record record = ann.Login();
    EXPECT_EQ(record.at(LoginField::SkillDeckIndex), "4");
    EXPECT_EQ(record.at(LoginField::SkillDecks), "-1,5");
    // The notice's & comes back as the full-width ＆, as a plain one is not allowed inside a field.
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so it shows that whole
    // numbers keep every digit.
    EXPECT_THAT(FirstFields(record),
                ElementsAre(before.publicId, before.transferCode, "코발트", before.userId, "",
                            testing::Ne(before.loginKey), "1.5E+20", "5", "8", "9", "10", "11,1", "12,0", "0,0,0",
                            "1700000060", "1", "Fish ＆ chips", "2811", "1700438400", "19,2", "20", "21", "22.5", "23",
                            "24,-1", "25,0", "1,0,1", "27", "28", "29", "30", "31", "19675", "33", "34,7,0", "1,0,0",
                            "36", "37.25", "9007199254740993", "39.5", "-0.03", "1700000000"));
}

TEST_F(LoginAndSave, ASaveThatWouldBreakTheNextLoginIsRefusedWhole)
{
    Player ann = LoggedIn("Ann");
    ann.Save({{"Jewel", "7"}});

    // Some values sit just past a limit: 2147483648 is one more than a 32-bit int holds, and 1e39
    // is beyond a float. Others carry & or `, or leave an entry of a list empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Jewel", "NaN"},           {"MGD", "inf"},        {"PlayTime", "1e39"},           {"Jewel", ""},
        {"TurretLevel", "1.5"},     {"DMC", "1&2"},        {"RevivalCnt", "2147483648"},   {"AddonIndex", "1,,2"},
        {"CardLevelState", "1,2,"}, {"AddonIndex", "1`2"}, {"SelectedLanguageIndex", "6"}, {"MaxStageIndex", "-1"}};
    for (const auto& [key, value] : cases)
        EXPECT_EQ(ann.Save({{key, value}}), "saveuserdata?0") << key << '=' << value;
    // A form that lacks one of the older keys is refused too, unlike one that lacks a further key.
    Keys incomplete = SaveForm();
    incomplete.erase("CardLevelState");
    EXPECT_EQ(ann.Send("saveuserdata", incomplete).head, "saveuserdata?0");

    // Still the 7 from before, so no refused form was stored even in part.
    EXPECT_EQ(ann.Login().at(LoginField::Jewels), "7");
}

TEST_F(LoginAndSave, AFurtherKeyComesBackUntilAFormWithItChangesIt)
{
    Player ann = LoggedIn("Ann");
    // Values at the edge of what is accepted: empty groups between bars, the lowest and highest
    // 32-bit numbers, and leading zeros, which must come back as they were sent and not be
    // rewritten as numbers.
    const Keys further{{"Gold", "1.25E+30"},
                       {"RuneDeckState", "1,-1|||4,5"},
                       {"WeaponInvenState", "1,2,9007199254740993,4"},
                       {"MonsterKillCnt", "9007199254740993"},
                       {"StatState", "|-2147483648,00000000000000000000001||"},
                       {"CharDeckState", "-2147483648,0002147483647"},
                       {"HeldCredits", "3,4"}};
    ASSERT_EQ(ann.Save(further), "saveuserdata?1");
    ASSERT_EQ(ann.Save(), "saveuserdata?1") << "an older game's form, with none of them";
    ASSERT_EQ(ann.Save({{"Gold", "7"}}), "saveuserdata?1");

    const Record record = ann.Login();
    EXPECT_EQ(Further(record, "Gold"), "7");
    for (const char* key : {"RuneDeckState", "WeaponInvenState", "MonsterKillCnt", "StatState", "CharDeckState"})
        EXPECT_EQ(Further(record, key), further.at(key)) << key;
    EXPECT_EQ(Further(record, "HeldCredits"), "") << "an older game's form holds every credit made before it";
    EXPECT_EQ(Further(record, "Silver"), "");

    // Near misses of the accepted forms above. The numbers are one past the 32-bit or 64-bit range
    // or well outside it, a sign stands without digits, a comma has nothing beside it, or a list
    // has two entries where the accepted one has four.
    const std::pair<std::string, std::string> refused[] = {{"Gold", "NaN"},
                                                           {"Stone", ""},
                                                           {"HomeLevel", "1.5"},
                                                           {"CharCurLevelState", "1,,2"},
                                                           {"StatState", "1,x|2"},
                                                           {"HeldCredits", "1|2"},
                                                           {"MineState", "1,2`3"},
                                                           {"MonsterKillCnt", "1e3"},
                                                           {"CurBP", "2147483648"},
                                                           {"CharDeckState", "1,2,"},
                                                           {"WeaponInvenState", "1,2"},
                                                           {"RuneDeckState", "1,5000000000"},
                                                           {"CharDeckState", "2147483648"},
                                                           {"PetDeckState", "-"},
                                                           {"PetDeckState", "1,-,2"},
                                                           {"PetDeckState", "+1"},
                                                           {"PetDeckState", ",1"},
                                                           {"StatState", "1,|2"},
                                                           {"StatState", "1|-|2"},
                                                           {"StatState", "1|2,"},
                                                           {"MineState", "9223372036854775808"}};
    for (const auto& [key, value] : refused)
        EXPECT_EQ(ann.Save({{key, value}}), "saveuserdata?0") << key << '=' << value;
    EXPECT_EQ(Further(ann.Login(), "Gold"), "7");
}

TEST_F(LoginAndSave, ALateGamesWholeFormComesBackKeyForKey)
{
    Player ann = LoggedIn("Ann");
    const Keys form = LateSaveForm(1);
    ASSERT_EQ(ann.Send("saveuserdata", form).head, "saveuserdata?1");

    const Record record = ann.Login();
    // Goes through the server's list of keys and not the form's, so a key that the form lacks is
    // checked as well: it must come back empty.
    for (const char* key : FurtherSaveKeys())
        EXPECT_EQ(Further(record, key), form.contains(key) ? form.at(key) : "") << key;
    EXPECT_EQ(record.at(LoginField::Jewels), form.at("Jewel"));
    EXPECT_EQ(record.at(LoginField::SkillDecks), form.at("SkillDeckState"));
    EXPECT_EQ(record.at(LoginField::Floor), form.at("CurStageIndex"));

    // What keeps a save to a page or two of the database rather than five.
    Database database = Operator();
    EXPECT_LT(database.Integer("SELECT length(state) FROM saves"), 6000);
    if (!TestDatabase::OnPostgres()) // PostgreSQL's column holds bytes alone.
    {
        // SQLite keeps a type with each value, and its length() counts bytes for a blob but
        // characters for text, so this also settles what the limit above has measured.
        Rows stored = database.Query("SELECT typeof(state) FROM saves");
        ASSERT_TRUE(stored.Next());
        EXPECT_EQ(stored.Text(0), "blob");
    }
}

TEST_F(LoginAndSave, ASaveKeepsItsStateButNotANicknameThatCannotBeHad)
{
    LoggedIn("Bob");
    Player ann = LoggedIn("Ann");
    // One name differs from Bob's only in case, one holds a separator, one a colour tag and one
    // nothing. The save succeeds each time, and the old name stays.
    for (const char* nickname : {"bob", "A&B", "[FF0000]Ann", ""})
    {
        EXPECT_EQ(ann.Save({{"UserNickName", nickname}}), "saveuserdata?1");
        EXPECT_EQ(ann.Login().at(LoginField::Nickname), "Ann");
    }
    // At a first login a taken name is no refusal either: the account gets a made-up one.
    EXPECT_THAT(Device("Eve").Login({{"UserNickName", "Bob"}}).at(LoginField::Nickname), testing::StartsWith("NoName"));
}

TEST_F(LoginAndSave, OnlyTheNewestLoginActsAndOnlyOnItsOwnAccount)
{
    // Two logins of one account; the second makes the first one's key stale.
    const Player older = LoggedIn("Ann");
    Player newer = LoggedIn("Ann");
    const Player eve = LoggedIn("Eve");
    newer.Save({{"Jewel", "7"}});

    EXPECT_EQ(older.Save(), "keyerror?0");
    EXPECT_EQ(older.Save({{"Jewel", "NaN"}}), "keyerror?0") << "the login is answered before the form";
    // UserIDLoginKey names the account that the key is checked against, so Eve's key fails for
    // another's id. UserID does not choose the account: the save after this is accepted, yet the
    // last line still finds Ann's 7 jewels.
    EXPECT_EQ(eve.Save({{"UserIDLoginKey", newer.userId}}), "keyerror?0");
    EXPECT_EQ(eve.Save({{"UserID", newer.userId}}), "saveuserdata?1");
    // A device that never logged in gets 2 and not keyerror, and gets it before its form is looked
    // at.
    EXPECT_EQ(Device("Stranger").Save({{"UserIDLoginKey", newer.userId}}), "saveuserdata?2");
    EXPECT_EQ(Device("Stranger").Save({{"UserIDLoginKey", newer.userId}, {"Jewel", ""}}), "saveuserdata?2");
    EXPECT_EQ(newer.Login().at(LoginField::Jewels), "7");
}

TEST_F(LoginAndSave, ABannedAccountAndAClosedServerSaySo)
{
    const Player eve = LoggedIn("Eve");
    // Without a WHERE this bans every account there is, so Ann may log in only after it.
    Operator().Execute("UPDATE accounts SET banned = 1");
    EXPECT_EQ(eve.Save(), "banuser?0");
    EXPECT_EQ(eve.Send("login", {{"GoogleID", "Eve"}}).head, "banuser?0");

    Player ann = LoggedIn("Ann");
    ann.Save({{"Jewel", "7"}});
    ServerOptions closed = Roomy();
    closed.notice = "Back at noon";
    closed.closed = true;
    Restart(closed);
    // A closed server opens no new account and answers 8.
    EXPECT_EQ(Device("Bob").Send("login", {{"GoogleID", "Bob"}}).head, "login?8");
    const Record record = ann.Login();
    EXPECT_EQ(record.at(LoginField::Open), "1") << "who has an account plays on";
    EXPECT_EQ(record.at(LoginField::Notice), "Back at noon");
    EXPECT_EQ(ann.Save(), "saveuserdata?1");
}

TEST_F(LoginAndSave, MissionsOfAnEarlierDayComeBackAsZerosEvenIfSavedAfterMidnight)
{
    Player ann = LoggedIn("Ann");
    // Midnight passes between login and save, so the missions in the form belong to the day before
    // the save arrives. Going by the time of arrival would take them for today's.
    m_Now += 2 * kHour;
    ann.Save();

    const Record record = ann.Login();
    EXPECT_EQ(record.at(LoginField::MissionProgress), "0,0,0");
    EXPECT_EQ(record.at(LoginField::MissionsClaimed), "0,0,0");
}

TEST_F(LoginAndSave, TheFloorRankCountsHigherFloorsAndEarlierEquals)
{
    const auto rank = [](const Player& player, const char* floor) {
        return player.Send("getstagerank", {{"MaxStageIndex", floor}}).records.at(0).at(1);
    };
    const Player ann = LoggedIn("Ann");
    const Player bob = LoggedIn("Bob");
    ann.Save({{"MaxStageIndex", "9"}});

    // The rank is one more than the number of players on a higher floor or earlier on the same
    // one. Ann reached 9 first, so Bob is second there. Asking also records the floor: once Bob
    // has asked with 10, Ann falls to second.
    EXPECT_EQ(rank(bob, "9"), "2");
    EXPECT_EQ(rank(ann, "9"), "1");
    EXPECT_EQ(rank(bob, "10"), "1");
    EXPECT_EQ(rank(ann, "9"), "2");
}

TEST_F(LoginAndSave, NobodyReplacesAnothersBackupCopy)
{
    // Sends a whole save form to the /backup path, under the player's own login id and whatever
    // user id and key it holds at that moment.
    const auto copy = [](const Player& player, const char* jewels) {
        return player.Send("saveuserdata", SaveForm({{"GoogleID", player.loginId}, {"Jewel", jewels}}), "/backup").head;
    };
    Player ann = LoggedIn("Ann");
    Player impostor = Device("Eve");
    EXPECT_EQ(copy(ann, "1"), "saveuserdata?1");
    EXPECT_EQ(copy(impostor, "100"), "saveuserdata?2");
    // Now the impostor knows Ann's user id but not her key, which changes the answer from 2 to
    // keyerror.
    impostor.userId = ann.userId;
    impostor.loginKey = "0";
    EXPECT_EQ(copy(impostor, "100"), "keyerror?0");
    EXPECT_EQ(ann.Login().at(LoginField::Jewels), "0") << "a copy is not the save";

    ann.userId = impostor.userId = "OfAnotherServer";
    EXPECT_EQ(copy(ann, "2"), "keyerror?0") << "a copy is taken only of an account that this server knows";
    EXPECT_EQ(copy(impostor, "100"), "keyerror?0");
    // Adds up the jewels of all stored copies. Only the first copy, with 1, may be there; a
    // refused one that was stored would bring the sum to at least 2.
    int jewels = 0;
    Database database = Operator();
    for (Rows copies = database.Query("SELECT state FROM backups"); copies.Next();)
        jewels += std::stoi(nlohmann::json::parse(copies.State(0)).at("Jewel").get<std::string>());
    EXPECT_EQ(jewels, 1);
}

TEST_F(LoginAndSave, AllThatCannotBeUnderstoodGetsTheSameRefusal)
{
    // Encrypts and encodes as the game does, so that a case gets past the outer layers and fails
    // at the part it is about.
    const auto sealed = [](std::string_view plain, std::string_view key) {
        return Crypto::EncodeBase64(Crypto::EncryptAesCbc(plain, key));
    };
    const std::string& key = m_Server->Key();
    // The cases fail at successive layers: the encoding, the block length (AAAA is just three
    // bytes), the key, the JSON, the type of a field, and the command. The 50,000 nested brackets
    // would exhaust the stack of a parser that recursed without a limit.
    const std::string cases[] = {"",
                                 "not base64",
                                 "AAAA",
                                 sealed(R"({"select":"login","GoogleID":"Ann"})", "0123456789abcdef"),
                                 sealed("not json", key),
                                 sealed(std::string(50'000, '[') + std::string(50'000, ']'), key),
                                 sealed(R"({"select":"login","GoogleID":7})", key),
                                 sealed(R"({"select":"banchat"})", key)};
    for (const std::string& data : cases)
        EXPECT_THAT(m_Server->Handle("/", data), testing::FieldsAre(400, "bad request")) << data.substr(0, 40);
    // The path counts as well: /backup takes no login, and an unknown path has an answer of its
    // own.
    EXPECT_EQ(Device("Ann").Send("login", {{"GoogleID", "Ann"}}, "/backup").head, "bad request");
    EXPECT_EQ(Device("Ann").Send("login", {{"GoogleID", "Ann"}}, "/other").head, "not found");
}

TEST_F(LoginAndSave, TheFilesAreOwnerOnlyAndNeitherTheyNorTheLogHoldALoginId)
{
    using std::filesystem::perms;
    Player ann = Device("secret-login-id");
    ann.Login({{"UserNickName", "Ann"}});
    ann.Send("saveuserdata", SaveForm({{"GoogleID", ann.loginId}}), "/backup");
    // Puts the login id where a number belongs, so that the refusal is logged; the line may name
    // the field but not its value.
    ann.Save({{"Jewel", ann.loginId}});

    EXPECT_THAT(LoggedLines(), ElementsAre("saveuserdata refused: bad Jewel"));
    // Covers whatever files the server has made in its folder, not just the database, since a side
    // file could hold the same data.
    for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path()))
    {
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        EXPECT_EQ(Files::Read(file)->find(ann.loginId), std::string::npos) << file;
    }
}

TEST_F(LoginAndSave, ADatabaseOfANewerServerIsLeftAlone)
{
    // The schema version is a table row on PostgreSQL and the user_version of the file on SQLite;
    // 1000 stands for a version above the server's own.
    if (TestDatabase::OnPostgres())
        Operator().Execute("UPDATE schema_version SET version = 1000");
    else
        Operator().Execute("PRAGMA user_version = 1000");
    // The restart must throw while opening the database, and the message must tell the operator
    // why.
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("newer server")));
}
} // namespace
} // namespace cobalt::backend
