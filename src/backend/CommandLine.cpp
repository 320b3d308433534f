/*
 * Turns the program's arguments into one CommandLine, or throws std::invalid_argument with a
 * message for the user. Parse walks the arguments once, and the helpers before it turn a value's
 * text into an address, a limit or a count, refusing what is malformed. Options may come in any
 * order, so the rules that involve several of them are checked after the walk.
 */
#include "backend/CommandLine.h"

#include <algorithm>

#include "backend/PostgresConnection.h"
#include "backend/Protocol.h"

namespace cobalt::backend
{
namespace
{
ListenOptions ParseListen(std::string_view text)
{
    // The last colon separates the port, so an IPv6 host keeps its own: "[::1]:8640" gives port
    // 8640 and, once the brackets are removed, host "::1".
    const size_t colon = text.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole text is tried as the port; the check
    // below still refuses it.
    const std::optional<uint16_t> port = ParseNumber<uint16_t>(text.substr(colon + 1));
    if (colon == std::string_view::npos || colon == 0 || !port)
        throw std::invalid_argument(fmt::format("--listen takes HOST:PORT, not \"{}\"", text));

    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    return {.host = std::string(host), .port = *port};
}

/// "NAME=BURST/SECONDS": so many at once, and one more back every so many seconds.
void ParseLimit(std::string_view text, Limits& limits)
{
    const size_t equals = text.find('=');
    // In "NAME=5/0.5", equals is 4 and slash is 6, so burst is 5 and seconds is 0.5.
    const size_t slash = text.find('/', equals);
    const auto burst = ParseNumber<int64_t>(text.substr(equals + 1, slash - equals - 1));
    const auto seconds = ParseNumber<double>(slash == std::string_view::npos ? "" : text.substr(slash + 1));
    const std::span<const NamedLimit> names = LimitNames();
    const auto named = std::ranges::find(names, text.substr(0, equals), &NamedLimit::name);
    // A wait of 0 seconds is accepted, but the burst must be at least 1. The limits stay untouched
    // unless all of this holds.
    if (equals == std::string_view::npos || named == names.end() || !burst || *burst < 1 || !seconds || *seconds < 0)
        throw std::invalid_argument(
            fmt::format("--limit takes NAME=BURST/SECONDS with a known name, not \"{}\"", text));
    // The table entry holds a pointer to member, so this replaces the named limit alone, and a
    // later option for the same name wins.
    limits.*named->limit = {.burst = *burst, .secondsEach = *seconds};
}
unsigned ParseCount(std::string_view option, std::string_view text)
{
    const std::optional<unsigned> count = ParseNumber<unsigned>(text);
    if (!count || *count == 0)
        throw std::invalid_argument(fmt::format("{} takes a whole number above 0, not \"{}\"", option, text));
    return *count;
}
} // namespace

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments)
{
    CommandLine parsed;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view option = arguments[i];
        // Moves i on to the value, so that the loop's own step then reaches the next option. The
        // value is taken as it stands, even with leading dashes: "--notice --closed" sets the
        // notice to "--closed".
        const auto takeValue = [&] {
            if (++i == arguments.size())
                throw std::invalid_argument(fmt::format("{} needs a value", option));
            return arguments[i];
        };

        if (option == "--data")
            parsed.dataFolder = takeValue();
        else if (option == "--database")
        {
            parsed.server.database = takeValue();
            if (!PostgresConnection::Names(parsed.server.database))
                throw std::invalid_argument("--database takes a postgresql:// or postgres:// URI");
        }
        else if (option == "--listen")
        {
            // Host and port are copied singly, because assigning the whole ListenOptions would
            // reset what earlier options, such as --threads, had set.
            const ListenOptions where = ParseListen(takeValue());
            parsed.listen.host = where.host;
            parsed.listen.port = where.port;
        }
        else if (option == "--notice")
            parsed.server.notice = takeValue();
        else if (option == "--closed")
            parsed.server.closed = true;
        else if (option == "--accept-test-purchases")
            parsed.server.acceptTestPurchases = true;
        else if (option == "--threads")
            parsed.listen.threads = ParseCount(option, takeValue());
        else if (option == "--connections")
            parsed.listen.connections = ParseCount(option, takeValue());
        else if (option == "--connections-per-address")
            parsed.listen.connectionsPerAddress = ParseCount(option, takeValue());
        else if (option == "--idle-seconds")
            parsed.listen.patience = std::chrono::seconds(ParseCount(option, takeValue()));
        else if (option == "--request-seconds")
            parsed.listen.requestDeadline = std::chrono::seconds(ParseCount(option, takeValue()));
        else if (option == "--trusted-proxy")
            parsed.listen.trustedProxies.emplace_back(takeValue());
        else if (option == "--limit")
            ParseLimit(takeValue(), parsed.server.limits);
        else if (option == "--backup")
            parsed.backupFile = takeValue();
        else if (option == "--migrate-to")
        {
            parsed.migrateTo = takeValue();
            if (!PostgresConnection::Names(parsed.migrateTo))
                throw std::invalid_argument("--migrate-to takes a postgresql:// or postgres:// URI");
        }
        else if (option == "--help")
            parsed.wantsHelp = true;
        else
            throw std::invalid_argument(fmt::format("there is no option {}", option));
    }
    // Asking for help excuses a missing --data, but not an unknown option or a bad value, which
    // have thrown by now.
    if (parsed.dataFolder.empty() && !parsed.wantsHelp)
        throw std::invalid_argument("--data is missing");
    if (!parsed.backupFile.empty() && !parsed.server.database.empty())
        throw std::invalid_argument("--backup copies the SQLite file alone: back up PostgreSQL with its own tools");
    return parsed;
}
} // namespace cobalt::backend
