#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/GameServer.h"

namespace cobalt::backend
{
class Database;

using Keys = std::map<std::string, std::string>;
using Record = std::vector<std::string>;

/// An opened reply.
struct Answer
{
    /// The command and the code, as in "login?1". For a refusal, its plain words.
    std::string head;
    std::vector<Record> records;
};

namespace LoginField
{
enum : size_t
{
    PublicId = 0,
    TransferCode = 1,
    Nickname = 2,
    UserId = 3,
    LoginKey = 5,
    Jewels = 6,
    Language = 7,
    Floor = 8,
    Purchases = 13,
    Open = 15,
    Notice = 16,
    MissionProgress = 34,
    MissionsClaimed = 35,
    SavedAt = 41,
    LatestCredit = 42,
    UnheldCredits = 43,
    SkillDeckIndex = 44,
    SkillDecks = 45,
    /// Where the keys after the save form's first ones come back, in their order.
    FirstFurther = 46
};
} // namespace LoginField

/// A sound save form in which no two keys hold the same value, with some keys replaced.
Keys SaveForm(Keys replaced = {});

/// The whole form of a late game: every first and further key, with lists as long as a late game writes them. Saves
/// of different variants differ in every list.
Keys LateSaveForm(int variant);

/// What the disk alone charges for a save: a row of the late game's whole form, as the game sends it, committed as
/// durably as the server commits, in a database of its own in the folder. Each commit alternates the two variants.
class BareCommits
{
public:
    explicit BareCommits(const std::filesystem::path& folder);
    ~BareCommits();
    BareCommits(const BareCommits&) = delete;
    BareCommits& operator=(const BareCommits&) = delete;

    void Next();

private:
    std::unique_ptr<Database> m_Database;
    std::vector<std::string> m_Rows;
    size_t m_Turn = 0;
};

/// One device that speaks the protocol, written apart from the game's own client.
class Player
{
public:
    using Link = std::function<Response(const std::string& path, const std::string& data)>;

    Player(Link link, std::string key, std::string loginId);

    /// The form field "data" of a request. The account keys are added unless `keys` has them.
    std::string Seal(const std::string& command, Keys keys = {}) const;
    Answer Open(const Response& response) const;
    Answer Send(const std::string& command, Keys keys = {}, const std::string& path = "/") const;

    /// Logs in and returns the record, which is empty if the login was refused.
    Record Login(Keys keys = {});
    std::string Save(Keys replaced = {}) const { return Send("saveuserdata", SaveForm(std::move(replaced))).head; }

    /// Each mail as "kind sender jewels", newest first.
    std::vector<std::string> Mailbox() const;

    std::string loginId;
    std::string userId;
    std::string loginKey = "-1";
    std::string publicId;
    std::string transferCode;

private:
    Link m_Link;
    std::string m_Key;
};
} // namespace cobalt::backend
