/*
 * Stores mails, lists an account's mailbox and turns claimed mails into credits. Sending is a
 * plain insert, grouped by the hundred for long lists. Claiming deletes the mail and records a
 * credit in its place, and that credit is looked up first when the same mail is claimed again. A
 * repeated claim therefore gets the same serial and jewels, although the mail is gone.
 */
#include "backend/commands/Mail.h"

#include "backend/commands/Limited.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

#include <fmt/chrono.h>

#include "backend/commands/Credits.h"

namespace cobalt::backend
{
namespace
{
/// The newest are listed; older ones appear as those are claimed.
constexpr int kLongestList = 100;

// A mail of this kind is claimed like the others but is credited with 0 jewels.
constexpr std::string_view kServiceKind = "Service";

/// The time that a mail was sent, as the mailbox shows it: UTC to the minute.
std::string SentAt(int64_t unixSeconds)
{
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(static_cast<std::time_t>(unixSeconds)));
}
} // namespace

void SendMail(const Call& call, int64_t account, const Mail& mail)
{
    call.database.Execute("INSERT INTO mail (account, sent_at, kind, sender, jewels) VALUES (?, ?, ?, ?, ?)", account,
                          call.now, mail.kind, mail.sender, mail.jewels);
}

namespace
{
/// The insert of so many mails at once, written out as the compiler builds it, so that it is still SQL of the source.
template <size_t kMails>
constexpr auto MailsInsert()
{
    constexpr std::string_view head = "INSERT INTO mail (account, sent_at, kind, sender, jewels) VALUES ";
    constexpr std::string_view row = "(?, ?, ?, ?, ?)";
    // Each row has room for itself and a separator of two characters, and one more is for the
    // terminator. The first row needs no separator, so two characters stay over; the array starts
    // as zeros, which ends the text properly.
    std::array<char, head.size() + kMails*(row.size() + 2) + 1> text{};
    size_t at = 0;
    const auto add = [&](std::string_view part) {
        for (const char c : part)
            text[at++] = c;
    };
    add(head);
    for (size_t i = 0; i < kMails; ++i)
    {
        if (i > 0)
            add(", ");
        add(row);
    }
    return text;
}

constexpr size_t kMailsAtOnce = 100;
constexpr auto kMailsInsert = MailsInsert<kMailsAtOnce>();
} // namespace

// Full hundreds go through the one large statement and the remainder through SendMail: 250 mails
// take two large inserts and fifty small ones. An empty span does nothing.
void SendMails(const Call& call, std::span<const AddressedMail> mails)
{
    while (mails.size() >= kMailsAtOnce)
    {
        Statement& insert = call.database.Prepared(kMailsInsert.data());
        // Parameters count from 1 and run on across the rows, five for each mail, so the second
        // mail's account is parameter 6. The binds must keep the column order of the insert.
        int parameter = 0;
        for (const AddressedMail& sent : mails.first(kMailsAtOnce))
        {
            insert.Bind(++parameter, sent.account);
            insert.Bind(++parameter, call.now);
            insert.BindText(++parameter, sent.mail.kind);
            insert.BindText(++parameter, sent.mail.sender);
            insert.Bind(++parameter, sent.mail.jewels);
        }
        // An insert yields no rows to read; this step is what runs it.
        Rows(insert).Next();
        mails = mails.subspan(kMailsAtOnce);
    }
    for (const AddressedMail& sent : mails)
        SendMail(call, sent.account, sent.mail);
}

Reply GetMailList(Call& call)
{
    // Ordered by id rather than by time, so mails sent within the same second still have a fixed
    // order.
    Rows rows = call.database.Query("SELECT sender, sent_at, kind, jewels, id, "
                                    "message FROM mail WHERE account = ? ORDER BY id DESC LIMIT ?",
                                    call.account.id, kLongestList);
    Reply reply;
    while (rows.Next())
    {
        reply.AddRecord(rows.Text(0), call.account.userId, SentAt(rows.Integer(1)), rows.Text(2), 0, rows.Integer(3),
                        rows.Integer(4), rows.Text(5));
    }
    return reply;
}

Reply GetMailBoxReward(Call& call)
{
    const Limits& limits = call.options.limits;
    // Taken before the list is parsed, so a malformed request uses up an allowance too.
    if (std::optional<Reply> refusal = SpendAllowance(call, "mail", &limits.mailPerAccount, &limits.mailPerAddress))
        return *refusal;
    const std::optional<std::vector<int32_t>> wanted = ParseIntegers(call.request.Text("MailUniqueIndexArray"));
    if (!wanted)
        throw BadRequest("MailUniqueIndexArray");

    // Three parallel lists: the same position in each belongs to one mail. They grow together at
    // the end of the loop, so a skipped mail leaves no gap.
    std::vector<int64_t> claimed;
    std::vector<int64_t> serials;
    std::vector<int64_t> jewels;
    for (const int32_t id : *wanted)
    {
        // An id named twice is answered once.
        if (std::ranges::count(claimed, id) > 0)
            continue;
        // A mail claimed before, whose reply may have been lost, is answered as it was then.
        std::optional<Credit> credit = CreditFor(call, {.mail = id});
        if (!credit)
        {
            // The account in the condition keeps a caller from claiming another's mail, and the
            // kind 'Mail' cannot be claimed here. An id that finds nothing is left out of the
            // reply without an error: of 5, 5 and 9, where 9 is someone else's, only 5 is
            // answered.
            Rows mail = call.database.Query(
                "SELECT kind, jewels FROM mail WHERE id = ? AND account = ? AND kind != 'Mail'", id, call.account.id);
            if (!mail.Next())
                continue;
            // A service mail only shows its text.
            credit = Credit{.jewels = mail.Text(0) == kServiceKind ? 0 : mail.Integer(1)};
        }
        // A serial of 0 marks the credit just built from the mail. One found by CreditFor already
        // has its serial, and making another would pay twice.
        if (credit->serial == 0)
        {
            call.database.Execute("DELETE FROM mail WHERE id = ?", id);
            credit->serial = AddCredit(call, *credit, {.mail = id});
        }
        claimed.push_back(id);
        serials.push_back(credit->serial);
        jewels.push_back(credit->jewels);
    }

    Reply reply;
    // With nothing claimed the reply has no record, rather than one with empty lists.
    if (!claimed.empty())
        reply.AddRecord(call.account.userId, fmt::join(claimed, ","), fmt::join(serials, ","), fmt::join(jewels, ","));
    return reply;
}
} // namespace cobalt::backend
