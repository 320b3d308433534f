#include "backend/commands/Nicknames.h"

#include <algorithm>
#include <memory>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include "engine/platform/Crypto.h"
#include "engine/platform/Utf8.h"

namespace cobalt::backend
{
namespace
{
constexpr size_t kLongestNickname = 16;
constexpr std::string_view kGuestPrefix = "NoName";
constexpr size_t kGuestSuffixLength = 4;

/// Controls, and the blanks with which one name could pass for another.
bool IsInvisible(char32_t character)
{
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{0x0000, 0x001F}, {0x007F, 0x00A0}, {0x2000, 0x200F},
                                                         {0x2028, 0x202F}, {0x205F, 0x206F}, {0x3000, 0x3000}};
    return std::ranges::any_of(kRanges,
                               [=](auto range) { return character >= range.first && character <= range.second; }) ||
           u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// A mark that no script of its own asks for, such as an accent on a letter that has no accented form: the marks of
/// scripts such as Thai or Devanagari belong to their script, and an accented Latin letter is composed into one.
bool IsStrayMark(char32_t character)
{
    const auto code = static_cast<UChar32>(character);
    const int8_t type = u_charType(code);
    if (type != U_NON_SPACING_MARK && type != U_ENCLOSING_MARK && type != U_COMBINING_SPACING_MARK)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(code, &status);
    return U_FAILURE(status) || script == USCRIPT_INHERITED || script == USCRIPT_COMMON;
}

std::u16string ToUtf16(const std::string& text)
{
    std::u16string wide(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(wide.data(), static_cast<int32_t>(wide.size()), &length, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    wide.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return wide;
}

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string narrow;
    text.toUTF8String(narrow);
    return narrow;
}

/// The text in the form, or `otherwise` when ICU cannot give it.
std::string Normalized(const icu::Normalizer2* (*form)(UErrorCode&), const std::string& text, std::string otherwise)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* const normalizer = form(status);
    const std::u16string wide = ToUtf16(text);
    const icu::UnicodeString normal =
        U_SUCCESS(status)
            ? normalizer->normalize(icu::UnicodeString(wide.data(), static_cast<int32_t>(wide.size())), status)
            : icu::UnicodeString();
    return U_SUCCESS(status) ? ToUtf8(normal) : otherwise;
}

/// The name as a player would see it: composed, so that an accented letter is one character.
std::string Composed(const std::string& nickname)
{
    return Normalized(icu::Normalizer2::getNFCInstance, nickname, {});
}

/// Whether the name has a letter of a script whose letters pass for one another's.
bool HasEuropeanLetter(const std::u32string& characters)
{
    return std::ranges::any_of(characters, [](char32_t character) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
        return script == USCRIPT_LATIN || script == USCRIPT_CYRILLIC || script == USCRIPT_GREEK;
    });
}

/// Whether the name mixes scripts as a spoof would, Latin with Cyrillic or Greek, or hides characters. Japanese, Korean
/// and Chinese names mix their scripts with Han and Latin as their writing does, and pass; so does a mix of those
/// scripts alone, in which no letter passes for a Latin, Cyrillic or Greek one.
bool LooksSpoofed(const std::string& nickname, const std::u32string& characters)
{
    struct Checker
    {
        Checker()
        {
            UErrorCode status = U_ZERO_ERROR;
            checker = uspoof_open(&status);
            uspoof_setChecks(checker, USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS, &status);
            uspoof_setRestrictionLevel(checker, USPOOF_MODERATELY_RESTRICTIVE);
            if (U_FAILURE(status))
                throw std::runtime_error(std::string("the spoof checker cannot start: ") + u_errorName(status));
        }
        ~Checker() { uspoof_close(checker); }
        USpoofChecker* checker;
    };
    // A checker that is set up is safe to use from many threads at once.
    static const Checker kChecker;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed =
        uspoof_checkUTF8(kChecker.checker, nickname.data(), static_cast<int32_t>(nickname.size()), nullptr, &status);
    if (U_FAILURE(status))
        return true;
    return (failed & ~USPOOF_RESTRICTION_LEVEL) != 0 ||
           ((failed & USPOOF_RESTRICTION_LEVEL) != 0 && HasEuropeanLetter(characters));
}

bool IsWellFormed(const std::string& nickname)
{
    if (!Utf8::IsValid(nickname))
        return false;
    const std::string composed = Composed(nickname);
    const std::u32string characters = Utf8::Decode(composed);
    return !characters.empty() && characters.size() <= kLongestNickname && characters.front() != U' ' &&
           characters.back() != U' ' && FitsInField(nickname) && nickname.find_first_of("[]") == std::string::npos &&
           std::ranges::none_of(characters, IsInvisible) && std::ranges::none_of(characters, IsStrayMark) &&
           !LooksSpoofed(composed, characters);
}

bool IsGuestName(const std::string& nickname)
{
    return nickname.starts_with(kGuestPrefix) && Utf8::Length(nickname) <= kGuestPrefix.size() + kGuestSuffixLength;
}

bool IsTaken(Database& database, const std::string& nickname, int64_t exceptBy = 0)
{
    return database
        .Integer("SELECT 1 FROM accounts WHERE nickname_key = ? AND id != ?", NicknameKey(nickname), exceptBy)
        .has_value();
}
} // namespace

std::string NicknameKey(const std::string& nickname)
{
    return Normalized(icu::Normalizer2::getNFKCCasefoldInstance, nickname, nickname);
}

void FillNicknameKeys(Database& database)
{
    std::vector<std::pair<int64_t, std::string>> unkeyed;
    for (Rows rows = database.Query("SELECT id, nickname FROM accounts WHERE nickname_key IS NULL"); rows.Next();)
        unkeyed.emplace_back(rows.Integer(0), rows.Text(1));
    for (const auto& [id, nickname] : unkeyed)
        database.Execute("UPDATE accounts SET nickname_key = ? WHERE id = ?", NicknameKey(nickname), id);
}

NicknameVerdict TryRename(Call& call, const std::string& nickname)
{
    if (nickname == call.account.nickname)
        return NicknameVerdict::Accepted;
    if (!IsWellFormed(nickname) || IsGuestName(nickname))
        return NicknameVerdict::NotAllowed;
    if (IsTaken(call.database, nickname, call.account.id))
        return NicknameVerdict::Taken;

    call.database.Execute("UPDATE accounts SET nickname = ?, nickname_key = ? WHERE id = ?", nickname,
                          NicknameKey(nickname), call.account.id);
    call.account.nickname = nickname;
    return NicknameVerdict::Accepted;
}

std::string FirstNickname(Database& database, const std::string& wanted)
{
    if (IsWellFormed(wanted) && !IsTaken(database, wanted))
        return wanted;
    for (;;)
    {
        std::string guest = std::string(kGuestPrefix) + Crypto::RandomText(kGuestSuffixLength);
        if (!IsTaken(database, guest))
            return guest;
    }
}
} // namespace cobalt::backend
