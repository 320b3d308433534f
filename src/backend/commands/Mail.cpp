#include "backend/commands/Mail.h"

namespace cobalt::backend
{
namespace
{
/// The newest are listed; older ones appear as those are claimed.
constexpr int kLongestList = 100;
} // namespace

void SendMail(const Call& call, int64_t account, const Mail& mail)
{
    call.database.Execute("INSERT INTO mail (account, sent_at, kind, sender, jewels) VALUES (?, ?, ?, ?, ?)", account,
                          call.now, mail.kind, mail.sender, mail.jewels);
}

Reply GetMailList(Call& call)
{
    Rows rows =
        call.database.Query("SELECT sender, strftime('%Y-%m-%d %H:%M', sent_at, 'unixepoch'), kind, jewels, id, "
                            "message FROM mail WHERE account = ? ORDER BY id DESC LIMIT ?",
                            call.account.id, kLongestList);
    Reply reply;
    while (rows.Next())
    {
        reply.AddRecord(rows.Text(0), call.account.userId, rows.Text(1), rows.Text(2), 0, rows.Integer(3),
                        rows.Integer(4), rows.Text(5));
    }
    return reply;
}

Reply GetMailBoxReward(Call& call)
{
    const std::optional<std::vector<int32_t>> wanted = ParseIntegers(call.request.Text("MailUniqueIndexArray"));
    if (!wanted)
        throw BadRequest("MailUniqueIndexArray");

    std::vector<int32_t> claimed;
    for (const int32_t id : *wanted)
    {
        if (call.database.Execute("DELETE FROM mail WHERE id = ? AND account = ? AND kind != 'Mail'", id,
                                  call.account.id))
            claimed.push_back(id);
    }

    Reply reply;
    if (!claimed.empty())
        reply.AddRecord(call.account.userId, fmt::join(claimed, ","));
    return reply;
}
} // namespace cobalt::backend
