/*
 * Takes apart the texts that the server sends: Open unseals a reply and splits off its head, and
 * RecordsOf cuts the payload into records of fields.
 */
#include "server/Messages.h"

#include "server/AES256.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
TextDictionary Joined(TextDictionary first, const TextDictionary& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::optional<ServerReply> ServerReply::Open(std::string_view sealed, std::string_view key)
{
    // A failed decryption becomes an empty text, which has no "&" and so ends in nullopt below.
    const std::string text = AES256::Decrypt256(sealed, key).value_or("");
    const size_t headEnd = text.find('&');
    const std::vector<std::string_view> head = Split(std::string_view(text).substr(0, headEnd), '?');
    if (headEnd == std::string::npos || head.size() != 2)
        return std::nullopt;
    return ServerReply{std::string(head[0]), std::string(head[1]), text.substr(headEnd + 1)};
}

bool Succeeded(std::string_view code)
{
    if (code == "0")
        ShowMessageBox("");
    return code == "1";
}

ReplyRecord::ReplyRecord(std::string_view text)
{
    for (const std::string_view field : Split(text, '`'))
        m_Fields.emplace_back(field);
}

std::vector<ReplyRecord> RecordsOf(std::string_view payload)
{
    const std::vector<std::string_view> pieces = Split(payload, '&');
    // The last "&" leaves one more piece behind it, which is no record: "a`b&c&" gives two
    // records.
    return std::vector<ReplyRecord>(pieces.begin(), pieces.end() - 1);
}
} // namespace cobalt
