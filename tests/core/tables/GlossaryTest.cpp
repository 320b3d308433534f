/*
 * Checks that the cells of the game tables follow the wording of a markdown glossary and the
 * number and punctuation rules of their language. Glossary::Read turns the markdown into sets of
 * kept and replaced forms, and CellFaults holds one cell against them. One test proves CellFaults
 * on a small built-in glossary; the other two load docs/glossary.md through ShippedGlossary, first
 * to check that it does not contradict itself and then to run over the table files. Text is
 * decoded to UTF-32 wherever single characters matter, so that one index is one character.
 */
#include "core/Language.h"
#include "engine/platform/Files.h"
#include "engine/platform/Utf8.h"

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>

namespace cobalt
{
namespace
{
/// The words of the glossary, by language: the forms that a cell writes, and those that it must not.
struct Glossary
{
    // Both arrays are indexed by the Language value. The forms keep the case in which the glossary
    // writes them; CellFaults folds them when it compares.
    std::array<std::set<std::u32string>, Language::Count> m_Kept;
    std::array<std::set<std::u32string>, Language::Count> m_Replaced;

    /// Reads every table of the markdown whose header names languages. A struck-through form (~~form~~) is replaced;
    /// the rest of a cell, parted at commas, brackets and ellipses, are kept forms. A table headed "Spain | Americas"
    /// gives Spanish forms in both columns.
    static Glossary Read(std::string_view markdown);
};

std::u32string U32(std::string_view text)
{
    return Utf8::Decode(text);
}
std::string U8(std::u32string_view text)
{
    return Utf8::Encode(text);
}

// Keeps empty parts, so n separators give n + 1 parts and an empty text gives one empty part:
// "a||b" at "|" is "a", "", "b". The parts are views into `text`, which must outlive them, and the
// separator must not be empty, since the loop moves on by its length.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    for (size_t from = 0;;)
    {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == text.npos ? at : at - from));
        if (at == text.npos)
            return parts;
        from = at + separator.size();
    }
}

// Strips spaces alone; tabs and carriage returns stay.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

Glossary Glossary::Read(std::string_view markdown)
{
    // A header cell must match one of these keys exactly once trimmed. A column under another
    // name, such as "Thing", gets -1 and is passed over.
    static const std::map<std::string_view, int> languages{
        {"Korean", Language::Korean},
        {"English", Language::English},
        {"Japanese", Language::Japanese},
        {"Simplified Chinese", Language::SimplifiedChinese},
        {"Traditional Chinese", Language::TraditionalChinese},
        {"Spanish", Language::Spanish},
    };
    Glossary glossary;
    std::vector<int> columns; // The language of each column, or -1; empty outside a table.
    bool spainFirst = false;
    for (std::string_view line : Split(markdown, "\n"))
    {
        // A line without a leading bar ends the table, so the next row that starts with one is
        // read as a new header. Two tables therefore need such a line between them.
        if (!line.starts_with('|'))
        {
            columns.clear();
            continue;
        }
        // The leading bar is dropped, and the closing one leaves an empty last part, which
        // pop_back removes: "| a | b |" becomes " a " and " b ". A row without its closing bar
        // would lose its last cell.
        std::vector<std::string_view> cells = Split(Trim(line).substr(1), "|");
        cells.pop_back();
        if (columns.empty())
        {
            spainFirst = cells.size() == 2 && Trim(cells[0]) == "Spain" && Trim(cells[1]) == "Americas";
            for (std::string_view cell : cells)
                columns.push_back(spainFirst                       ? Language::Spanish
                                  : languages.contains(Trim(cell)) ? languages.at(Trim(cell))
                                                                   : -1);
            continue;
        }
        // Skips the rule below the header, whose first cell is all dashes. A row with an empty
        // first cell is skipped as well, since nothing in it differs from a dash.
        if (Trim(cells[0]).find_first_not_of("-") == std::string_view::npos)
            continue;
        for (size_t c = 0; c < cells.size() && c < columns.size(); ++c)
        {
            if (columns[c] < 0)
                continue;
            std::string kept;
            std::string_view cell = cells[c];
            // Moves the struck-through forms to m_Replaced and gathers what lies around them in
            // `kept`: "砲台 ~~砲塔~~" gives the replaced form 砲塔 and leaves "砲台 ". A struck form goes
            // in exactly as it stands between the marks, neither trimmed nor cut at commas.
            for (size_t open; (open = cell.find("~~")) != cell.npos;)
            {
                const size_t close = cell.find("~~", open + 2);
                kept += cell.substr(0, open);
                glossary.m_Replaced[columns[c]].insert(U32(cell.substr(open + 2, close - open - 2)));
                cell.remove_prefix(close + 2);
            }
            kept += cell;
            std::u32string form;
            // Ends the form gathered so far: trims it, takes off a leading usage note and stores
            // the rest, unless nothing is left, as between two adjoining separators. The form is
            // cleared either way, so the next one starts empty.
            auto keep = [&] {
                std::string text(Trim(U8(form)));
                for (std::string_view prefix : {"short ", "in compounds ", "of a kind: "})
                {
                    if (text.starts_with(prefix))
                        text.erase(0, prefix.size());
                }
                if (!text.empty())
                    glossary.m_Kept[columns[c]].insert(U32(text));
                form.clear();
            };
            // Runs over decoded characters because "…" takes several bytes in UTF-8 and could not
            // be compared as one char. "poción de vida, pociones de vida" gives two forms, the
            // first at the comma and the second through the call after the loop.
            for (char32_t ch : U32(kept))
            {
                if (std::u32string_view(U",;()…").find(ch) != std::u32string_view::npos)
                    keep();
                else
                    form += ch;
            }
            keep();
        }
    }
    return glossary;
}

// Takes in the accented letters up to U+024F, so that ñ or é continues a word. × (U+00D7) and ÷
// (U+00F7) lie in that range but are signs.
bool IsLatinLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7);
}
// Accented letters are left out here: this decides whether a run of digits belongs to a name such
// as "x100" or "Turret_1".
bool IsAsciiWord(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}
/// Kana, kanji and the full-width forms, the marks of which a Japanese or Chinese text is written.
bool IsCjk(char32_t c)
{
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

/// Latin letters compared without case (the accented capitals of Spanish too).
std::u32string Folded(std::u32string text)
{
    for (char32_t& c : text)
    {
        // These capitals lie 32 below their small letters, as É (U+00C9) and é (U+00E9). One
        // character stays one character, so the length does not change.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c += 32;
    }
    return text;
}

/// Where `form` stands in `text` as a word of its own: a form in Latin letters does not match inside a longer word.
size_t FindForm(std::u32string_view text, std::u32string_view form, size_t from = 0)
{
    // A form with a character from U+2000 up, such as Hangul, kana or kanji, matches anywhere,
    // since spaces and letters do not mark its ends reliably.
    const bool latin = std::ranges::all_of(form, [](char32_t c) { return c < 0x2000; });
    for (size_t at = text.find(form, from); at != text.npos; at = text.find(form, at + 1))
    {
        // An edge fails only if Latin letters stand on both sides of it. In "banner" the "ban" is
        // followed by "n" and is passed over; in "10%HP。" the neighbours of "HP" are no letters,
        // so it matches.
        const bool starts = at == 0 || !IsLatinLetter(text[at - 1]) || !IsLatinLetter(form.front());
        const bool ends =
            at + form.size() == text.size() || !IsLatinLetter(text[at + form.size()]) || !IsLatinLetter(form.back());
        if (!latin || (starts && ends))
            return at;
    }
    return text.npos;
}

/// The text with its placeholders and colour marks each turned into one object mark, which is no letter, digit or
/// space.
std::u32string WithoutMarkup(std::u32string_view text)
{
    std::u32string bare;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // `end` stays at i where no markup starts and becomes npos for a "{" that is never closed;
        // in both cases the character is copied as it is. A colour mark is "[", six hex digits and
        // "]", so it ends at i + 7. The c < 0x80 test must come before isxdigit, which is not
        // defined for larger character codes.
        size_t end = i;
        if (text[i] == '{')
            end = text.find('}', i);
        else if (text.substr(i, 3) == U"[-]")
            end = i + 2;
        else if (text[i] == '[' && i + 7 < text.size() && text[i + 7] == ']' &&
                 std::all_of(text.begin() + i + 1, text.begin() + i + 7,
                             [](char32_t c) { return c < 0x80 && std::isxdigit(int(c)); }))
            end = i + 7;
        if (end != i && end != text.npos)
        {
            bare += U'\uFFFC';
            i = end;
        }
        else
            bare += text[i];
    }
    return bare;
}

/// Whether a number is written in the language's format: grouping from 1,000 with "," and a decimal "." in every
/// language but Spanish, which groups with "." from 10.000 and writes a decimal ",".
bool IsWellFormedNumber(int language, std::u32string_view number)
{
    // Splits at the decimal mark. In Spanish "1,000" has the fraction "000" and is refused, while
    // "1.234.567" has no decimal mark and is whole throughout.
    const size_t comma = number.find(language == Language::Spanish ? ',' : '.');
    const std::u32string_view whole = number.substr(0, comma);
    const std::u32string_view fraction = comma == number.npos ? U"" : number.substr(comma + 1);
    // Three decimals read as the other format's grouping ("10,000" is ten in Spanish), and no text writes them.
    if (comma != number.npos && (fraction.size() == 3 || fraction.empty() || !std::ranges::all_of(fraction, IsDigit)))
        return false;
    const char32_t grouping = language == Language::Spanish ? '.' : ',';
    const size_t groups = std::ranges::count(whole, grouping);
    // Without grouping, the whole part may have four digits in Spanish and three elsewhere: "1000"
    // passes in Spanish and fails in English.
    if (groups == 0)
        return std::ranges::all_of(whole, IsDigit) && whole.size() <= (language == Language::Spanish ? 4u : 3u);
    // Every group but the first is three digits, and the first is one to three.
    const size_t first = whole.find(grouping);
    // Behind the first group, a mark and its three digits take four places. "1.234.567" has first
    // = 1 and (9 - 1) % 4 = 0; "0.5" in Spanish gives (3 - 1) % 4 = 2 and is refused.
    if (first == 0 || first > 3 || (whole.size() - first) % 4 != 0)
        return false;
    for (size_t at = first; at < whole.size(); at += 4)
    {
        if (whole[at] != grouping || !std::all_of(whole.begin() + at + 1, whole.begin() + at + 4, IsDigit))
            return false;
    }
    // The size less the marks is the number of digits: "12.345" has five and passes, "1.000" has
    // four, which Spanish writes without a mark.
    return language != Language::Spanish || whole.size() - groups >= 5;
}

/// What a cell of `language` does against the glossary, one fault a text; none for a sound cell.
std::vector<std::string> CellFaults(const Glossary& glossary, int language, std::string_view cell)
{
    // The messages come in a fixed order: glossary, numbers, then the punctuation of the language.
    // The cases of the first test compare whole lists and depend on it.
    std::vector<std::string> faults;
    const bool latin = language == Language::English || language == Language::Spanish;
    std::u32string text = latin ? Folded(U32(cell)) : U32(cell);

    // A kept form that holds a replaced one stands for itself: it is blanked before the replaced forms are sought.
    std::u32string masked = text;
    std::vector<std::u32string> kept(glossary.m_Kept[language].begin(), glossary.m_Kept[language].end());
    // Longest first: if 生命 were blanked before 生命药水, the longer form would no longer be found and
    // its rest would lie open to the replaced forms.
    std::ranges::sort(kept, [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const std::u32string& form : kept)
    {
        const std::u32string sought = latin ? Folded(form) : form;
        // The blank is as long as the form, so positions hold, and U+2063 is no letter, so a word
        // beside it still stands on its own. In "Las pociones de vida dan PV." all of "pociones de
        // vida" is blanked, and the replaced "vida" is not found.
        for (size_t at = FindForm(masked, sought); at != masked.npos; at = FindForm(masked, sought, at + 1))
            masked.replace(at, sought.size(), sought.size(), U'\u2063');
    }
    // Gives one message a form, however often it occurs, and quotes the glossary's spelling: "Ban
    // this player?" reports "ban".
    for (const std::u32string& form : glossary.m_Replaced[language])
    {
        if (FindForm(masked, latin ? Folded(form) : form) != masked.npos)
            faults.push_back("the glossary replaces \"" + U8(form) + "\"");
    }

    // The checks below need the cell without its markup: the colon of "{0:N0}" is no punctuation,
    // and the digits of a colour mark are no number.
    const std::u32string bare = WithoutMarkup(U32(cell));
    for (size_t i = 0; i < bare.size(); ++i)
    {
        // Starts at a digit that stands free. In "Lv.12" the 1 follows a dot and the 2 follows a
        // digit, so both are passed over.
        if (!IsDigit(bare[i]) || (i > 0 && (IsAsciiWord(bare[i - 1]) || bare[i - 1] == '.' || bare[i - 1] == ',')))
            continue;
        size_t end = i;
        while (end < bare.size() && (IsDigit(bare[end]) || bare[end] == '.' || bare[end] == ','))
            ++end;
        // Dots and commas at the end belong to the sentence, so "10," is judged as "10". bare[i]
        // is a digit, so the loop stops there at the latest.
        while (!IsDigit(bare[end - 1]))
            --end;
        const std::u32string_view number = std::u32string_view(bare).substr(i, end - i);
        // A number with an ASCII letter or underscore right behind it, such as "3D", is left
        // alone. Hangul does not count as one, so "12345다이아" is judged.
        if ((end == bare.size() || !IsAsciiWord(bare[end])) && !IsWellFormedNumber(language, number))
            faults.push_back("the number " + U8(number) + " is not in the language's format");
        i = end;
    }

    const bool cjk = language == Language::Japanese || language == Language::SimplifiedChinese ||
                     language == Language::TraditionalChinese;
    // A cell without any such character, for instance "HP: {0}" in a Japanese column, is not held
    // to full-width punctuation.
    if (cjk && std::ranges::any_of(bare, IsCjk))
    {
        if (bare.find(':') != bare.npos)
            faults.push_back("a half-width colon, where ： belongs");
        if (bare.find_first_of(U"()") != bare.npos)
            faults.push_back("half-width brackets, where （） belong");
        // The bounds leave a neighbour on both sides, so a space at either end of the text is not
        // judged. A placeholder counts as a figure, which makes "剩余 {0}时" a fault.
        for (size_t i = 1; i + 1 < bare.size(); ++i)
        {
            auto isFigure = [](char32_t c) { return IsDigit(c) || c == U'\uFFFC'; };
            if (bare[i] == ' ' &&
                ((IsCjk(bare[i - 1]) && isFigure(bare[i + 1])) || (isFigure(bare[i - 1]) && IsCjk(bare[i + 1]))))
            {
                faults.push_back("a space between a number and a character");
                break;
            }
        }
    }
    if (language == Language::Spanish)
    {
        for (size_t at = bare.find('%'); at != bare.npos; at = bare.find('%', at + 1))
        {
            // Looks past one ordinary space, so "5%" and "5 %" are both faults. With U+00A0 before
            // the sign, `before` points at that space, which is no figure, and the text passes. If
            // `at` is 0 the subtraction wraps, but the test at > 0 comes before the index is used.
            const size_t before = at >= 2 && bare[at - 1] == ' ' ? at - 2 : at - 1;
            if (at > 0 && (IsDigit(bare[before]) || bare[before] == U'\uFFFC'))
            {
                faults.push_back("a percentage without the no-break space before %");
                break;
            }
        }
    }
    return faults;
}

/// The language of a table column, from its header: "Name ko", "Text-zh-Hant-2" and so on; -1 for any other.
int ColumnLanguage(std::string_view header)
{
    std::vector<std::string_view> words;
    for (std::string_view part : Split(header, " "))
    {
        for (std::string_view word : Split(part, "-"))
            words.push_back(word);
    }
    // Whole words are compared, so "ko" inside a longer word does not count. After "zh", "Hans"
    // means Simplified Chinese and any other word Traditional; a "zh" at the very end gives no
    // language.
    for (size_t i = 0; i < words.size(); ++i)
    {
        if (words[i] == "ko")
            return Language::Korean;
        if (words[i] == "en")
            return Language::English;
        if (words[i] == "ja")
            return Language::Japanese;
        if (words[i] == "zh" && i + 1 < words.size())
            return words[i + 1] == "Hans" ? Language::SimplifiedChinese : Language::TraditionalChinese;
        if (words[i] == "es")
            return Language::Spanish;
    }
    return -1;
}

const Glossary& ShippedGlossary()
{
    // Read once, on the first call, and shared afterwards. value() throws if there is no content,
    // so a test fails rather than run on an empty glossary. The forms are copies, so the file's
    // text need not be kept.
    static const Glossary glossary = Glossary::Read(Files::Read(COBALT_SOURCE_DIR "/docs/glossary.md").value());
    return glossary;
}

// Holds what the parser must tell apart: HP struck out in Chinese but kept in English, "vida"
// replaced alone but kept inside "poción de vida", prose between two tables, and the table of
// regions.
constexpr std::string_view kFixture = R"(
| Thing | Korean | English | Japanese | Simplified Chinese | Traditional Chinese | Spanish |
|---|---|---|---|---|---|---|
| turret | 포탑 | turret | 砲台 ~~砲塔~~ | 炮台 ~~炮塔~~ | 砲台 ~~砲塔~~ | torreta |
| HP | 체력 | HP | HP | 生命 ~~HP~~ | 生命 ~~HP~~ | PV ~~vida~~ |
| block | 차단 | block ~~ban~~ | ブロック | 屏蔽 | 封鎖 | bloquear |

Text between the tables.

| Name | Korean | English | Japanese | Simplified Chinese | Traditional Chinese | Spanish |
|---|---|---|---|---|---|---|
| health potion | 체력 물약 | health potion | 回復ポーション | 生命药水 | 生命藥水 | poción de vida, pociones de vida |

| Spain | Americas |
|---|---|
| Mirad | ~~Miren~~ |
)";
} // namespace

// The lists are compared whole, so a message too many fails as well as one missing. Sound texts
// stand beside the faulty ones to show where a rule stops, as "banner" does for "ban".
TEST(Glossary, FindsEveryKindOfFaultInACell)
{
    const Glossary glossary = Glossary::Read(kFixture);
    struct Case
    {
        int language;
        std::string_view cell;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases{
        {Language::Japanese, "砲塔を強化する", {"the glossary replaces \"砲塔\""}},
        {Language::Japanese, "砲台を強化する", {}},
        {Language::SimplifiedChinese, "恢复10%HP。", {"the glossary replaces \"HP\""}},
        {Language::English, "Ban this player?", {"the glossary replaces \"ban\""}},
        {Language::English, "A banner and a bandit", {}},
        {Language::Spanish, "El jefe tiene el doble de vida.", {"the glossary replaces \"vida\""}},
        {Language::Spanish, "Las pociones de vida dan PV.", {}},
        {Language::Spanish, "¡Miren, la estrella!", {"the glossary replaces \"Miren\""}},
        {Language::Spanish, "¡Mirad, la estrella!", {}},
        {Language::Spanish, "Por cada 1,000 gemas", {"the number 1,000 is not in the language's format"}},
        {Language::Spanish, "Por cada 1000 gemas y 0,99 €, o 12.345 y 1.234.567", {}},
        {Language::Spanish,
         "1.000 o 12345 o 0.5",
         {"the number 1.000 is not in the language's format", "the number 12345 is not in the language's format",
          "the number 0.5 is not in the language's format"}},
        {Language::English, "1,000 jewels, 0.5 s, x100, Lv.12, Turret_1", {}},
        {Language::English, "1000 jewels", {"the number 1000 is not in the language's format"}},
        {Language::Korean, "12345다이아", {"the number 12345 is not in the language's format"}},
        {Language::Japanese, "基本攻撃力 : {0}", {"a half-width colon, where ： belongs"}},
        {Language::Japanese, "基本攻撃力：{0:N0}（{1}）", {}},
        {Language::SimplifiedChinese, "+{0}强化 (最多+{1})", {"half-width brackets, where （） belong"}},
        {Language::SimplifiedChinese, "10 张卡牌", {"a space between a number and a character"}},
        {Language::SimplifiedChinese, "剩余 {0}时", {"a space between a number and a character"}},
        {Language::SimplifiedChinese, "[FFC940]10张卡牌[-] Lv.{0}", {}},
        {Language::Spanish, "Ataque +{0}%", {"a percentage without the no-break space before %"}},
        {Language::Spanish, "Ataque +5 %", {"a percentage without the no-break space before %"}},
        {Language::Spanish, "Ataque +{0}\u00a0% y 5\u00a0%", {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CellFaults(glossary, test.language, test.cell), test.faults) << test.cell;
}

// A form in both sets would be blanked as kept before the replaced forms are sought, and
// CellFaults would never report it. The lower bounds on the sizes make the test fail if the
// markdown yields nothing, where empty sets would otherwise pass.
TEST(Glossary, NeverKeepsAFormThatItReplaces)
{
    const Glossary& glossary = ShippedGlossary();
    for (int language = 0; language < Language::Count; ++language)
    {
        EXPECT_GT(glossary.m_Kept[language].size(), 50u) << language;
        for (const std::u32string& form : glossary.m_Replaced[language])
            EXPECT_FALSE(glossary.m_Kept[language].contains(form)) << language << ": " << U8(form);
    }
    EXPECT_GT(glossary.m_Replaced[Language::Spanish].size(), 10u);
}

TEST(Glossary, EveryTextOfEveryTableFollowsIt)
{
    // Source texts that the game has always written so: a round count of jewels without grouping.
    const std::set<std::string> asTheGameWroteThem{"22112", "22118"};
    const Glossary& glossary = ShippedGlossary();
    int texts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(COBALT_SOURCE_DIR "/resources/GameTable"))
    {
        const std::string table = entry.path().stem().string();
        // The views in rows, header and cells point into this string, so it has to live until the
        // file is done.
        const std::string text = Files::Read(entry.path()).value();
        // A row ends at CRLF and at ";", as the tables are read.
        std::vector<std::string_view> rows;
        for (std::string_view piece : Split(text, "\r\n"))
        {
            for (std::string_view row : Split(piece, ";"))
                rows.push_back(row);
        }
        // Split returns at least one part, so rows[0] exists even for an empty file.
        const std::vector<std::string_view> header = Split(rows[0], "|");
        for (size_t r = 1; r < rows.size(); ++r)
        {
            const std::vector<std::string_view> cells = Split(rows[r], "|");
            for (size_t c = 0; c < cells.size() && c < header.size(); ++c)
            {
                const int language = ColumnLanguage(header[c]);
                // Empty cells are not counted, and with them goes the empty row behind a closing
                // CRLF.
                if (language < 0 || cells[c].empty())
                    continue;
                ++texts;
                // Spares the Korean column of these ErrorList rows alone, found by their first
                // cell; their other languages are still judged.
                if (language == Language::Korean && table == "ErrorList" &&
                    asTheGameWroteThem.contains(std::string(cells[0])))
                    continue;
                for (const std::string& fault : CellFaults(glossary, language, cells[c]))
                    ADD_FAILURE() << table << " row " << r << " (id " << cells[0] << "), column \"" << header[c]
                                  << "\": " << fault << ", in \"" << cells[c] << "\"";
            }
        }
    }
    // Fails if the headers or separators are no longer recognised, when the loops would find few
    // texts and report nothing.
    EXPECT_GT(texts, 20000);
}
} // namespace cobalt
