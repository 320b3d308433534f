/*
 * Talks to a server as a game does and builds the saves that the tests send. Player::Send seals a
 * command with the player's identity into an encrypted envelope, passes it to the link and opens
 * the reply into a head and records; Login goes the same way and stores the ids and keys that
 * later requests carry, so it comes first. SaveForm gives a small save and LateSaveForm a large
 * one built on it. BareCommits writes two such large saves in turn into a one-row table, directly
 * through a Database without a server.
 */
#include "backend/Player.h"

#include "backend/Database.h"
#include "backend/Protocol.h"
#include "backend/commands/Saves.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FlatJson.h"

namespace cobalt::backend
{
Keys SaveForm(Keys replaced)
{
    // insert leaves keys that are there already, so the caller's values win. DMC is 2^53 + 1,
    // which a double cannot hold: read through one it would come back as 9007199254740992.
    replaced.insert({{"Jewel", "1.5E+20"},
                     {"SelectedSkillDeckIndex", "4"},
                     {"SkillDeckState", "-1,5"},
                     {"SelectedLanguageIndex", "5"},
                     {"CurStageIndex", "8"},
                     {"MaxStageIndex", "9"},
                     {"RevivalCnt", "10"},
                     {"SkillCurLevelState", "11,1"},
                     {"InvenItemCntState", "12,0"},
                     {"CardLevelState", "19,2"},
                     {"CardBuyCnt", "20"},
                     {"TurretLevel", "21"},
                     {"PlayTime", "22.5"},
                     {"ShowStageClearAdsCnt", "23"},
                     {"AddonIndex", "24,-1"},
                     {"AddonCurCntState", "25,0"},
                     {"UnitAutoToggleState", "1,0,1"},
                     {"RandomSkillAutoToggleState", "27"},
                     {"CardWindowAutoPass", "28"},
                     {"ResultWindowAutoPass", "29"},
                     {"DayRewardGetState", "30"},
                     {"LastDayRewardGetDay", "31"},
                     {"FloorRewardGetFloor", "33"},
                     {"DayMissionCurState", "34,7,0"},
                     {"DayMissionGetState", "1,0,0"},
                     {"AdsHPrecvCnt", "36"},
                     {"MGD", "37.25"},
                     {"DMC", "9007199254740993"},
                     {"AdsShowTime", "39.5"},
                     {"LeftX2SpeedTime", "-0.03"},
                     {"UseSpeedAdsCnt", "3"}});
    return replaced;
}

namespace
{
/// Entries as a late game has them: of none to `highest`, shifted by the variant so that no two variants share a list.
std::string Entries(size_t count, int highest, int variant)
{
    std::string list;
    // The remainder keeps entries within 0 to highest, and the variant shifts where the row
    // begins: four entries up to 30 are 0,6,12,18 for variant 0 and 11,17,23,29 for variant 1. A
    // count of 0 gives an empty list.
    for (size_t i = 0; i < count; ++i)
        list += fmt::format("{}{}", i == 0 ? "" : ",", (static_cast<int>(i) * 37 + variant * 11) % (highest + 1));
    return list;
}

/// Groups of the same length, as the weapons in the bag and the stat pages are.
std::string Groups(size_t count, size_t entries, int highest, int variant)
{
    std::vector<std::string> groups(count);
    // Each group takes the next variant: from variant 0, two groups of three entries up to 30 are
    // 0,6,12|11,17,23.
    for (size_t i = 0; i < count; ++i)
        groups[i] = Entries(entries, highest, variant + static_cast<int>(i));
    return fmt::to_string(fmt::join(groups, "|"));
}

/// One group for each of the shipped tables' 207 characters: the first `owned` hold `entries` each, and the game
/// writes the others, which it never changed, empty.
std::string CharacterGroups(size_t owned, size_t entries, int highest, int variant)
{
    // Thirty owned groups are joined by 29 bars, and 177 more make 206, which part 207 groups.
    // This holds for 1 to 207 owned; with none there would be one bar too many, and with more the
    // subtraction would wrap.
    return Groups(owned, entries, highest, variant) + std::string(207 - owned, '|');
}
} // namespace

// Lays a late player's values over the small save, then adds the further keys that the server
// lists. Different variants give different forms, and a mismatch between the keys here and the
// server's throws std::logic_error.
Keys LateSaveForm(int variant)
{
    const int v = variant;
    // These keys are in the small form too; passed as replacements, they take the place of its
    // short values. Variant 1 has 4.5E+12 jewels.
    Keys form = SaveForm({{"Jewel", fmt::format("{}.5E+12", 3 + v)},
                          {"MaxStageIndex", "1200"},
                          {"CurStageIndex", "1200"},
                          {"SkillDeckState", Entries(70, 88, v)},
                          {"SkillCurLevelState", Entries(88, 60, v)},
                          {"InvenItemCntState", Entries(4, 30, v)},
                          {"CardLevelState", Entries(109, 25, v)},
                          {"AddonIndex", Entries(30, 46, v)},
                          {"AddonCurCntState", Entries(46, 9, v)},
                          {"UnitAutoToggleState", Entries(10, 1, v)},
                          {"DayMissionCurState", Entries(8, 300, v)},
                          {"DayMissionGetState", Entries(8, 1, v)},
                          {"PlayTime", fmt::format("{}.25", 1'850'000 + v)}});

    // Sized after the shipped tables: 88 skills, 109 cards, 30 runes, 10 special weapons, 13 weapons and 13 pieces of
    // gear, 10 passives, 6 pets, 5 stat pages, 10 relics, 7 materials, 6 special bosses and 9 quests. A late player
    // owns about 30 characters, whose runes (10 decks of 5), special weapons and stat presets (10 of 6) are filled.
    const Keys further{{"Gold", fmt::format("{}.25E+18", 1 + v)},
                       {"Stone", fmt::format("{}5000000", 4 + v)},
                       {"Silver", fmt::format("{}.75E+9", 2 + v)},
                       {"Ticket", fmt::format("{}", 120 + v)},
                       {"SummonTicketCntState", Entries(10, 500, v)},
                       {"DungeonTicketCntState", Entries(20, 20, v)},
                       {"CharCurLevelState", Entries(207, 300, v)},
                       {"CurCharCardCntState", Entries(207, 99, v)},
                       {"CharDeckState", Entries(70, 207, v)},
                       {"SelectedCharDeckIndex", "2"},
                       {"CharDeckLockState", Entries(10, 1, v)},
                       {"RuneDeckState", CharacterGroups(30, 50, 30, v)},
                       {"RuneCurCntState", Entries(30, 40, v)},
                       {"SpecialWeaponDeckState", CharacterGroups(30, 5, 10, v)},
                       {"SpecialWeaponCurCntState", Entries(10, 9, v)},
                       {"HeroStatAddLvState", CharacterGroups(30, 60, 50, v)},
                       {"VizAddLvState", Entries(6, 40, v)},
                       {"SelectedCharIndex", "17"},
                       {"WeaponCurLevelState", Entries(13, 200, v)},
                       {"CurWeaponCardCntState", Entries(13, 99, v)},
                       {"SelectedWeaponIndex", "11"},
                       {"EquipCurLevelState", Entries(13, 200, v)},
                       {"CurEquipCardCntState", Entries(13, 99, v)},
                       {"SelectedEquipIndex", "12"},
                       {"WeaponInvenState", Groups(60, 4, 900'000, v)},
                       {"LastMakeWeaponID", "60"},
                       {"SkillSpawnCurLevelState", Entries(88, 10, v)},
                       {"PassiveSkillCurLevelState", Entries(10, 60, v)},
                       {"PetCurLevelState", Entries(6, 60, v)},
                       {"CurPetCardCntState", Entries(6, 99, v)},
                       {"PetDeckState", Entries(70, 6, v)},
                       {"SelectedPetDeckIndex", "1"},
                       {"StatState", Groups(5, 11, 500, v)},
                       {"TowerLevelState", Entries(24, 50, v)},
                       {"RelicCntState", Entries(10, 20, v)},
                       {"MITCntState", Entries(7, 5000, v)},
                       {"SpecialBossLevelState", Entries(6, 80, v)},
                       {"QuestCurSuccessCntState", Entries(9, 100, v)},
                       {"QuestRewardGetCntState", Entries(9, 10, v)},
                       {"SummonCntState", Entries(6, 9000, v)},
                       {"Left10CardBuyCnt", "3"},
                       {"PetGiftCnt", "2"},
                       {"FaceBookRubyEventState", "1"},
                       {"HomeLevel", "18"},
                       {"HomeEnergy", fmt::format("{}.5", 40 + v)},
                       {"UseHomeEnergyBuyCnt", "1"},
                       {"CurBP", fmt::format("{}", 30 + v)},
                       {"LastGetBPTime", fmt::format("{}", 1'699'999'000 + v)},
                       {"SpawnRankingBoss2Index", "3"},
                       {"SpawnRankingBoss2Level", "41"},
                       {"LobbyCharIndex", "17"},
                       {"LobbyBGIndex", "4"},
                       {"GetRewardStageIndex", "1199"},
                       {"CurMissionIndex", "23"},
                       {"CurMissionCnt", fmt::format("{}", 410 + v)},
                       {"AllMissionsDone", "0"},
                       {"AddDeal", fmt::format("{}.125", 2 + v)},
                       {"RewardDealLevel", "9"},
                       {"MonsterKillCnt", fmt::format("{}", 9'007'199'254 + v)},
                       {"MonsterKillGetRewardCnt", "90"},
                       {"MineState", Groups(5, 2, 1200, v)},
                       {"HeldCreditsUpTo", "0"},
                       {"HeldCredits", fmt::format("{},{}", 42 + v, 45 + v)}};

    // Every further key that the server knows, so that a new one cannot be left out of the benchmarks and the load;
    // but the save's number, so that the same form may be sent again and again, each time as the newest.
    for (const char* key : FurtherSaveKeys())
    {
        if (key == std::string_view("SaveNumber"))
            continue;
        const auto value = further.find(key);
        // The server knows a key that has no value here yet: it needs an entry in further.
        if (value == further.end())
            throw std::logic_error(fmt::format("the late form has no {}", key));
        form.insert(*value);
    }
    // Catches the opposite case. A key of further that the server does not list was never
    // inserted, so the form is one short; the same happens when a key is already in the small
    // form, as insert then adds nothing.
    if (form.size() != SaveForm().size() + further.size())
        throw std::logic_error("the late form has a key that the server does not know");
    return form;
}

Player::Player(Link link, std::string key, std::string loginId)
    : loginId(std::move(loginId)), m_Link(std::move(link)), m_Key(std::move(key))
{
}

std::string Player::Seal(const std::string& command, Keys keys) const
{
    // The identity comes in by insert, so a caller may send a UserID or LoginKey of its own choice
    // instead. UserIDLoginKey carries the user id, not the login key.
    keys.insert({{"select", command}, {"UserID", userId}, {"UserIDLoginKey", userId}, {"LoginKey", loginKey}});
    return Crypto::EncodeBase64(Crypto::EncryptAesCbc(WriteFlatJson({keys.begin(), keys.end()}), m_Key));
}

Answer Player::Open(const Response& response) const
{
    // Such a reply is not opened as an envelope: its text becomes the head as it is, and there are
    // no records.
    if (response.status != Response::kOk)
        return {.head = response.body};

    // value() throws when there is no result, so a reply that cannot be decoded ends the test at
    // once. The pieces below are views into plain, which must outlive them.
    const std::string plain = Crypto::DecryptAesCbc(Crypto::DecodeBase64(response.body).value(), m_Key).value();
    const std::vector<std::string_view> pieces = Split(plain, "&");
    Answer answer{.head = std::string(pieces.front())};
    // The first piece is the head and the last is what follows the final ampersand, so neither
    // becomes a record: a reply with two records has four pieces, of which 1 and 2 are read here.
    for (size_t i = 1; i + 1 < pieces.size(); ++i)
    {
        const std::vector<std::string_view> fields = Split(pieces[i], "`");
        answer.records.emplace_back(fields.begin(), fields.end());
    }
    return answer;
}

Answer Player::Send(const std::string& command, Keys keys, const std::string& path) const
{
    return Open(m_Link(path, Seal(command, std::move(keys))));
}

Record Player::Login(Keys keys)
{
    keys.insert({{"GoogleID", loginId}, {"UserNickName", loginId}, {"systemLanguage", "English"}});
    const Answer answer = Send("login", std::move(keys));
    // A refused login leaves the ids and keys of an earlier one in place, and the empty record
    // makes an at() on it throw.
    if (answer.head != "login?1")
        return {};

    const Record& record = answer.records.at(0);
    userId = record.at(LoginField::UserId);
    loginKey = record.at(LoginField::LoginKey);
    publicId = record.at(LoginField::PublicId);
    transferCode = record.at(LoginField::TransferCode);
    return record;
}

std::vector<std::string> Player::Mailbox() const
{
    std::vector<std::string> mails;
    // Kind, sender and jewels: first place of a pvp day reads "PvP 1 20000".
    for (const Record& mail : Send("getmaillist").records)
        mails.push_back(fmt::format("{} {} {}", mail.at(3), mail.at(0), mail.at(5)));
    return mails;
}
BareCommits::BareCommits(const std::filesystem::path& folder) : m_Database(std::make_unique<Database>(folder, true))
{
    // The texts are made beforehand, so that Next spends no time on building them.
    for (const int variant : {0, 1})
    {
        const Keys form = LateSaveForm(variant);
        m_Rows.push_back(WriteFlatJson({form.begin(), form.end()}));
    }
    // The select gives the table its only row, which every later update changes.
    m_Database->Execute("CREATE TABLE bare AS SELECT '' AS state");
}

// Defined here, where Database is a complete type, as unique_ptr needs that to delete it.
BareCommits::~BareCommits() = default;

void BareCommits::Next()
{
    // Alternates between the two texts, 0, 1, 0, 1, so each update writes something other than
    // what is stored.
    m_Database->Execute("UPDATE bare SET state = ?", m_Rows[m_Turn++ % m_Rows.size()]);
}
} // namespace cobalt::backend
