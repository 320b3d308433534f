#include "backend/Player.h"

#include "backend/Protocol.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FlatJson.h"

namespace cobalt::backend
{
Keys SaveForm(Keys replaced)
{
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

Keys LateSaveForm(int variant)
{
    const auto list = [&](size_t entries) {
        return fmt::to_string(fmt::join(std::vector(entries, 10 + variant), ","));
    };
    return SaveForm({{"SkillDeckState", list(70)},
                     {"SkillCurLevelState", list(80)},
                     {"InvenItemCntState", list(40)},
                     {"CardLevelState", list(100)},
                     {"AddonIndex", list(30)},
                     {"AddonCurCntState", list(80)}});
}

Player::Player(Link link, std::string key, std::string loginId)
    : loginId(std::move(loginId)), m_Link(std::move(link)), m_Key(std::move(key))
{
}

std::string Player::Seal(const std::string& command, Keys keys) const
{
    keys.insert({{"select", command}, {"UserID", userId}, {"UserIDLoginKey", userId}, {"LoginKey", loginKey}});
    return Crypto::EncodeBase64(Crypto::EncryptAesCbc(WriteFlatJson({keys.begin(), keys.end()}), m_Key));
}

Answer Player::Open(const Response& response) const
{
    if (response.status != Response::kOk)
        return {.head = response.body};

    const std::string plain = Crypto::DecryptAesCbc(Crypto::DecodeBase64(response.body).value(), m_Key).value();
    const std::vector<std::string_view> pieces = Split(plain, "&");
    Answer answer{.head = std::string(pieces.front())};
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
    for (const Record& mail : Send("getmaillist").records)
        mails.push_back(fmt::format("{} {} {}", mail.at(3), mail.at(0), mail.at(5)));
    return mails;
}
} // namespace cobalt::backend
