#include "backend/Protocol.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Crypto.h"

namespace cobalt::backend
{
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<std::vector<int32_t>> ParseIntegers(std::string_view text)
{
    std::vector<int32_t> values;
    if (text.empty())
        return values;

    values.reserve(text.size() / 2 + 1);
    const char* const end = text.data() + text.size();
    for (const char* entry = text.data();;)
    {
        const auto [next, error] = std::from_chars(entry, end, values.emplace_back());
        if (error != std::errc() || (next != end && *next != ','))
            return std::nullopt;
        if (next == end)
            return values;
        entry = next + 1;
    }
}

bool FitsInField(std::string_view text)
{
    return text.find_first_of("&`") == std::string_view::npos;
}

std::optional<Request> Request::Open(std::string_view data, std::string_view key)
{
    const std::optional<std::string> plain = Crypto::DecryptAesCbc(Crypto::DecodeBase64(data).value_or(""), key);
    nlohmann::json object = nlohmann::json::parse(plain.value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        return std::nullopt;

    Request request;
    for (auto& [name, value] : object.get_ref<nlohmann::json::object_t&>())
    {
        if (value.is_string())
            request.m_Values.emplace(name, std::move(value.get_ref<std::string&>()));
        else if (!value.is_null())
            return std::nullopt;
    }
    return request;
}

const std::string& Request::Text(std::string_view key) const
{
    static const std::string missing;
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? missing : found->second;
}

Reply Reply::LoggedInElsewhere()
{
    Reply reply(Code::kFailure);
    reply.m_PushedHead = "keyerror";
    return reply;
}

Reply Reply::Banned()
{
    Reply reply(Code::kFailure);
    reply.m_PushedHead = "banuser";
    return reply;
}

Reply& Reply::AddFields(const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
    {
        for (const char character : field)
        {
            if (character == '&')
                m_Payload += "＆";
            else if (character == '`')
                m_Payload += "｀";
            else
                m_Payload += character;
        }
        m_Payload += &field == &fields.back() ? '&' : '`';
    }
    return *this;
}

std::string Reply::Seal(std::string_view command, std::string_view key) const
{
    const std::string plain = fmt::format("{}?{}&{}", m_PushedHead.empty() ? command : m_PushedHead, m_Code, m_Payload);
    return Crypto::EncodeBase64(Crypto::EncryptAesCbc(plain, key));
}
} // namespace cobalt::backend
