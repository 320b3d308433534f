#pragma once

/// The ids of the messages that code asks `ErrorList` for. A comment lists the arguments of a format text.
namespace cobalt::Msg
{
enum : int
{
    StageProgress = 100, ///< {0} percent
    NotEnoughGold = 105,
    SpecialBossLevel = 106, ///< {0} best level
    PictureSaved = 107,     ///< {0} file name
    ContestPage = 110,      ///< {0} pages voted on, {1} pages
    ChatBanRefused = 115,
    SeasonTimeLeft = 131, ///< {0} hours, {1} minutes, {2} seconds
    StillLocked = 144,
    MyFriendCode = 146, ///< {0} code
    MailFriendReward = 147,
    FriendCodeUnknown = 149,     ///< Reply code 3.
    FriendCodeAlreadyUsed = 150, ///< Reply code 5.
    FriendCodeIsOwn = 151,       ///< Reply code 6.
    FriendCodeAccepted = 154,
    PromoCodeWrong = 158,
    PromoCodeAccepted = 159,
    QuitQuestion = 185,
    LobbySpeedAdQuestion = 186,
    MailServiceNotice = 187,
    MasteryBonus = 188,
    MasterPageFirst = 189,
    NotEnoughToMerge = 200,
    NotEnoughJewels = 201,
    NotEnoughToEnhance = 202,
    ChatBadWord = 205,
    ProductBought = 206, ///< {0} product
    NickNameTaken = 208, ///< Reply code 2.
    AdCoolingDown = 209,
    FloorClearPrize = 210, ///< {0} floor
    WeatherTip = 211,      ///< Plus the weather type, 0 to 6.
    LoadingFloor = 225,    ///< {0} floor
    FloorTitle = 226,      ///< {0} floor, {1} rank
    BattlePower = 227,     ///< {0} power
    TransferId = 228,      ///< {0} id
    TransferCode = 229,    ///< {0} code
    SkillDropLevel = 231,  ///< {0} level
    RankingFloor = 232,    ///< {0} floor
    MailFloorReward = 233, ///< {0} the mail's sender field
    FloorCleared = 239,    ///< {0} floor
    BossAppears = 240,
    CardsLeft = 244,          ///< {0} picks
    NickNameNotAllowed = 245, ///< Reply code 3.
    AlreadyMaxLevel = 250,
    JewelsBought = 252,     ///< {0} jewels
    TurretExplain = 253,    ///< {0} name; percent of {1} attack, {2} HP, {3} fire rate
    CardTaken = 254,        ///< Follows the card's text.
    CardLevel = 256,        ///< {0} level
    AttackAndHP = 257,      ///< {0} attack, {1} HP
    GiftBoxOpenCount = 258, ///< {0} to open, {1} held
    StageResult = 259,      ///< {0} jewels
    JewelAmount = 260,      ///< {0} jewels
    DayRewardTaken = 261,   ///< {0} reward
    DayRewardAlreadyTaken = 262,
    DayNumber = 263,             ///< {0} day
    FloorRewardFloor = 264,      ///< {0} floor
    FloorRewardTaken = 265,      ///< {0} reward
    DayMissionRewardTaken = 266, ///< {0} jewels
    AdRewardMultiple = 267,      ///< {0} factor
    DayMissionClaimed = 268,
    DayMissionInProgress = 269,
    DayMissionClaim = 270,
    TenCardsQuestion = 271,
    AdNotReady = 272,
    JewelsReceived = 273, ///< {0} jewels
    RecoveryAdQuestion = 274,
    SpeedAdQuestion = 275,
    TimeAway = 276, ///< {0} minutes
    WelcomeBackAdQuestion = 277,
    ChatBanQuestion = 278, ///< {0} chat line
    ContestEmpty = 279,
    EnergyCharged = 280,
    ChatBanDone = 281,
    ChatAllChannelNotice = 282,
    ChatChannelNotice = 283, ///< {0} channel
    ChatChannelLine = 284,   ///< {0} channel, {1} nickname, {2} text
    RebirthQuestion = 285,
    NotEnoughEntryTickets = 286,
    NotEnoughRebirthTickets = 287,
    EnergyFull = 288,
    GoldQuestion = 289,   ///< {0} gold
    GoldBought = 290,     ///< {0} gold
    TicketQuestion = 291, ///< {0} offer
    TicketBought = 292,   ///< {0} offer, {1} count
    NotEnoughSummonTickets = 294,
    NoSummonTickets = 295,
    GameTitle = 20000,
    MailClaim = 20090,
    AllMissionsDone = 20140,
    ResetNotConfirmed = 20235,
    MailTowerRank = 20350, ///< {0} rank, and so for the next four.
    MailPvPRank = 20351,
    MailInfinityRank = 20352,
    MailTotalPvPRank = 20353,
    MailSpecialBossRank = 20354,
    DamageRewardReceived = 22700, ///< {0} the level claimed
    /// The loading screen's tips in clear weather, with `WeatherTip` itself.
    FirstClearWeatherTip = 22701,
    LastClearWeatherTip = 22705,
};
} // namespace cobalt::Msg
