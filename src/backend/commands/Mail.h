#pragma once

#include <span>

#include "backend/commands/Call.h"

namespace cobalt::backend
{
struct Mail
{
    /// Tells the game what to show and whether to pay.
    std::string kind;
    std::string sender;
    int64_t jewels = 0;
};

void SendMail(const Call& call, int64_t account, const Mail& mail);

struct AddressedMail
{
    int64_t account;
    Mail mail;
};

/// Sends them all, in their order, in a few statements rather than one each.
void SendMails(const Call& call, std::span<const AddressedMail> mails);

Reply GetMailList(Call& call);

/// Removes the caller's own mails among those named, and says which they were: the game then pays for them.
Reply GetMailBoxReward(Call& call);
} // namespace cobalt::backend
