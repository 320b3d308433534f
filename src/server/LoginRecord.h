#pragma once

#include "server/Messages.h"

namespace cobalt
{
/// The 42 fields of a login reply, in their order. It is read whole before any of it is applied, so that a damaged
/// reply never leaves half a state to be saved over a good one.
struct LoginRecord
{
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
    int weekEnd;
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
    int lastSaveTime;

private:
    void ApplyToUser() const;
    void ApplyToWindows() const;
};
} // namespace cobalt
