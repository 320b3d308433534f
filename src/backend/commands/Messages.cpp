#include "backend/commands/Messages.h"

#include <algorithm>

#include "backend/commands/Limited.h"
#include "engine/platform/Utf8.h"

namespace cobalt::backend
{
namespace
{
constexpr size_t kLongestChatLine = 300;
constexpr size_t kLongestOperatorMessage = 4000;

/// As many as the game keeps.
constexpr int kLinesPerFetch = 100;

struct Room
{
    explicit Room(const Request& request)
        : channel(request.Read<int32_t>("Channel", std::numeric_limits<int32_t>::min())),
          language(request.Read<int32_t>("Language", 0, kLanguageCount - 1))
    {
    }

    int32_t channel;
    int32_t language;
};

/// The request's message on one line, cut to the length in characters.
std::string MessageOf(const Request& request, size_t longest)
{
    std::u32string characters = Utf8::Decode(request.Text("Message")).substr(0, longest);
    if (characters.empty())
        throw BadRequest("Message");
    std::ranges::replace_if(
        characters, [](char32_t character) { return character < U' '; }, U' ');
    return Utf8::Encode(characters);
}

/// How the game writes a line on the channel for everybody, in every language: {1} the nickname, {2} the text.
constexpr std::string_view kAllPlayersLine = "[00BFF3][{1}][-] {2}";
constexpr int32_t kAllPlayers = 0;

std::string Replaced(std::string text, std::string_view placeholder, std::string_view value)
{
    const size_t found = text.find(placeholder);
    return found == std::string::npos ? text : text.replace(found, placeholder.size(), value);
}

/// Whether the line begins as the game begins one of the caller's on that channel, in some language, so that no player
/// can write as another or as the game itself.
bool IsOwnLine(const Call& call, const Room& room, std::string_view line)
{
    const std::vector<std::string> forAll{std::string(kAllPlayersLine)};
    const std::vector<std::string>& forms = room.channel == kAllPlayers ? forAll : call.tables.chatChannelLines;
    return std::ranges::any_of(forms, [&](const std::string& form) {
        const std::string head = form.substr(0, form.find("{2}"));
        // The nickname goes in last, as it may hold a placeholder of its own.
        return line.starts_with(
            Replaced(Replaced(head, "{0}", std::to_string(room.channel)), "{1}", call.account.nickname));
    });
}
} // namespace

Reply AddNormalChat(Call& call)
{
    const Limits& limits = call.options.limits;
    if (std::optional<Reply> refusal = SpendAllowance(call, "chat", &limits.chatPerAccount, &limits.chatPerAddress))
        return *refusal;
    const Room room(call.request);
    const std::string line = MessageOf(call.request, kLongestChatLine);
    if (!IsOwnLine(call, room, line))
        throw BadRequest("Message");
    call.database.Execute("DELETE FROM chat WHERE stamp < ?", call.now - kSecondsPerDay);

    // The stamp is the clock's, whatever came before; lines of one second keep their order by their id.
    call.database.Execute("INSERT INTO chat (stamp, channel, language, user_id, message) VALUES (?, ?, ?, ?, ?)",
                          call.now, room.channel, room.language, call.account.userId, line);
    return Reply();
}

Reply GetNormalChat(Call& call)
{
    const Room room(call.request);
    const auto newest = call.request.Read<int64_t>("LastMessageTime", std::numeric_limits<int64_t>::min());
    // A game that names the id of its newest line also gets the later lines of that line's second; an older one, what
    // is stamped after it.
    const std::optional<int64_t> newestId =
        call.request.Find("LastMessageId") ? std::optional(call.request.Read<int64_t>("LastMessageId")) : std::nullopt;
    Rows rows = newestId ? call.database.Query("SELECT user_id, stamp, message, id FROM chat WHERE channel = ? AND "
                                               "language = ? AND stamp >= ? AND id > ? ORDER BY id DESC LIMIT ?",
                                               room.channel, room.language, newest, *newestId, kLinesPerFetch)
                         : call.database.Query("SELECT user_id, stamp, message, id FROM chat WHERE channel = ? AND "
                                               "language = ? AND stamp > ? ORDER BY id DESC LIMIT ?",
                                               room.channel, room.language, newest, kLinesPerFetch);
    Reply reply;
    while (rows.Next())
        reply.AddRecord(rows.Text(0), rows.Integer(1), rows.Text(2), rows.Integer(3));
    return reply;
}

Reply SendMessage(Call& call)
{
    const Limits& limits = call.options.limits;
    if (std::optional<Reply> refusal =
            SpendAllowance(call, "messages", &limits.messagesPerAccount, &limits.messagesPerAddress))
        return *refusal;
    call.database.Execute("INSERT INTO operator_messages (account, sent_at, message) VALUES (?, ?, ?)", call.account.id,
                          call.now, MessageOf(call.request, kLongestOperatorMessage));
    return Reply().AddRecord(call.account.userId);
}
} // namespace cobalt::backend
