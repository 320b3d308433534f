#include "backend/commands/Nicknames.h"

#include <algorithm>

#include "engine/platform/Crypto.h"
#include "engine/platform/Utf8.h"

namespace cobalt::backend
{
namespace
{
constexpr size_t kLongestNickname = 16;
constexpr std::string_view kGuestPrefix = "NoName";
constexpr size_t kGuestSuffixLength = 4;

/// Controls, and the blanks and marks with which one name could pass for another.
bool IsInvisible(char32_t character)
{
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{0x0000, 0x001F}, {0x007F, 0x00A0}, {0x00AD, 0x00AD},
                                                         {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
                                                         {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFEFF, 0xFEFF}};
    return std::ranges::any_of(kRanges,
                               [=](auto range) { return character >= range.first && character <= range.second; });
}

bool IsWellFormed(const std::string& nickname)
{
    const std::u32string characters = Utf8::Decode(nickname);
    return !characters.empty() && characters.size() <= kLongestNickname && characters.front() != U' ' &&
           characters.back() != U' ' && FitsInField(nickname) && nickname.find_first_of("[]") == std::string::npos &&
           std::ranges::none_of(characters, IsInvisible);
}

bool IsGuestName(const std::string& nickname)
{
    return nickname.starts_with(kGuestPrefix) && Utf8::Length(nickname) <= kGuestPrefix.size() + kGuestSuffixLength;
}

bool IsTaken(Database& database, const std::string& nickname, int64_t exceptBy = 0)
{
    return database.Integer("SELECT 1 FROM accounts WHERE nickname = ? AND id != ?", nickname, exceptBy).has_value();
}
} // namespace

NicknameVerdict TryRename(Call& call, const std::string& nickname)
{
    if (nickname == call.account.nickname)
        return NicknameVerdict::Accepted;
    if (IsTaken(call.database, nickname, call.account.id))
        return NicknameVerdict::Taken;
    if (!IsWellFormed(nickname) || IsGuestName(nickname))
        return NicknameVerdict::NotAllowed;

    call.database.Execute("UPDATE accounts SET nickname = ? WHERE id = ?", nickname, call.account.id);
    call.account.nickname = nickname;
    return NicknameVerdict::Accepted;
}

std::string FirstNickname(Database& database, const std::string& wanted)
{
    if (IsWellFormed(wanted) && (IsGuestName(wanted) || !IsTaken(database, wanted)))
        return wanted;
    return std::string(kGuestPrefix) + Crypto::RandomText(kGuestSuffixLength);
}
} // namespace cobalt::backend
