#pragma once

#include <string>

namespace cobalt
{
/// The id of a fixed text in the message table. A label made with one follows the player's language.
struct Caption
{
    int id;
};

/// What a label starts with: a caption, or a text that is the same in every language.
struct Words
{
    Words() = default;
    Words(Caption caption) : captionId(caption.id) {}
    Words(const char* literal) : text(literal) {}
    Words(std::string literal) : text(std::move(literal)) {}

    bool IsEmpty() const { return captionId == 0 && text.empty(); }

    int captionId = 0;
    std::string text;
};

/// The captions that many windows share. One that a single window uses is named in that window's layout.
namespace caption
{
constexpr Caption GameTitle{20000};
constexpr Caption Ok{20001};
constexpr Caption Yes{20002};
constexpr Caption No{20003};
constexpr Caption Close{20004};
constexpr Caption Cancel{20005};
constexpr Caption Notice{20006};
constexpr Caption Buy{20007};
constexpr Caption Start{20008};
constexpr Caption Auto{20009};
constexpr Caption LevelUp{20010};
constexpr Caption Send{20011};
constexpr Caption WatchAd{20012};
constexpr Caption Ranking{20013};
constexpr Caption Mail{20014};
constexpr Caption Shop{20015};
constexpr Caption Options{20016};
constexpr Caption Reward{20017};
constexpr Caption FriendCode{20025};
constexpr Caption NickName{20027};
constexpr Caption Contact{20028};
constexpr Caption ResetAccount{20030};
constexpr Caption Claim{20090};
} // namespace caption
} // namespace cobalt
