#include "backend/CommandLine.h"

#include "backend/Protocol.h"

namespace cobalt::backend
{
namespace
{
ListenOptions ParseListen(std::string_view text)
{
    const size_t colon = text.rfind(':');
    const std::optional<uint16_t> port = ParseNumber<uint16_t>(text.substr(colon + 1));
    if (colon == std::string_view::npos || colon == 0 || !port)
        throw std::invalid_argument(fmt::format("--listen takes HOST:PORT, not \"{}\"", text));

    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    return {.host = std::string(host), .port = *port};
}
} // namespace

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments)
{
    CommandLine parsed;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view option = arguments[i];
        const auto takeValue = [&] {
            if (++i == arguments.size())
                throw std::invalid_argument(fmt::format("{} needs a value", option));
            return arguments[i];
        };

        if (option == "--data")
            parsed.dataFolder = takeValue();
        else if (option == "--listen")
            parsed.listen = ParseListen(takeValue());
        else if (option == "--notice")
            parsed.server.notice = takeValue();
        else if (option == "--closed")
            parsed.server.closed = true;
        else if (option == "--accept-test-purchases")
            parsed.server.acceptTestPurchases = true;
        else if (option == "--backup")
            parsed.backupFile = takeValue();
        else if (option == "--help")
            parsed.wantsHelp = true;
        else
            throw std::invalid_argument(fmt::format("there is no option {}", option));
    }
    if (parsed.dataFolder.empty() && !parsed.wantsHelp)
        throw std::invalid_argument("--data is missing");
    return parsed;
}
} // namespace cobalt::backend
