#pragma once

#include "server/Messages.h"

namespace cobalt
{
/// The fields of a login reply, in their order: the first 42, then the server's credits, the skill decks and the
/// further state of UserData::Lasting(). An older server sends only the first 42, and then the rest keeps its start
/// values. It is read whole before any of it is applied, so that a damaged reply never leaves half a state to be saved
/// over a good one.
struct LoginRecord
{
    static constexpr size_t kFirstFields = 42;

    /// A purchase or a mail that the server has paid and the last save did not hold.
    struct Credit
    {
        int64_t serial;
        int jewels;
        /// The shop row of a purchase; -1 for a mail.
        int shopRow;
    };

    /// Throws when a field is missing or malformed.
    static LoginRecord Parse(const ReplyRecord& record);

    /// Restores the player's state, with floors and levels brought inside the tables.
    void Apply() const;

    int publicId;
    int transferCode;
    std::string nickName;
    std::string accountId;
    std::string securityCode;
    int loginKey;
    double jewels;
    int language;
    int floor;
    int highestFloor;
    int revivals;
    std::string skillLevels;
    std::string itemCounts;
    std::string purchaseCounts;
    double serverTime;
    int serverState;
    std::string maintenanceMessage;
    int week;
    int64_t weekEnd;
    std::string cardLevels;
    int cardsBought;
    int turretLevel;
    float playTime;
    int stageClearAds;
    std::string addons;
    std::string addonCounts;
    std::string unitAutoToggles;
    int autoSkills;
    int cardAutoPass;
    int resultAutoPass;
    int dayRewardsClaimed;
    int lastDayRewardDay;
    int today;
    int lastFloorReward;
    std::string dayMissionProgress;
    std::string dayMissionsClaimed;
    int recoveryAds;
    double largestHit;
    int64_t hitsTaken;
    float secondsInAds;
    float speedSecondsLeft;
    int64_t lastSaveTime;

    /// The newest credit of the account.
    int64_t latestCredit = 0;
    std::vector<Credit> pendingCredits;
    /// Empty where the server sent none.
    std::string skillDeckIndex;
    std::string skillDecks;
    /// By UserData::Lasting(); empty where the server sent none.
    std::vector<std::string> lasting;

private:
    void ApplyToUser() const;
    void ApplyLasting() const;
    void ApplyCredits() const;
    void ApplyToWindows() const;
};
} // namespace cobalt
