// Plays many players against one server, or against several front ends over one database, at once, each sending its
// next request as soon as the last is answered, and tells how many saves a second the servers took and how long their
// answers took.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/Player.h"
#include "backend/Protocol.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/LocalServer.h"

namespace
{
using namespace cobalt;
using namespace cobalt::backend;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kUsage =
    "usage: cobalt-load [--clients N] [--seconds S] [--server URL... --key-file FILE | [--fronts N[,N...]] "
    "[--database URI] [--hostile N]]";

constexpr std::string_view kHelp = R"(
Plays the clients against servers for the given time, each client sending its next request as soon as the last is
answered, and prints the requests made, the saves a second and the time of an answer (p50, p99).

  --clients N        players at once (32)
  --seconds S        how long each load runs (10)
  --server URL       a server to play against; given more than once, front ends over one database, each client
                     sending its requests to them in turn, as a round-robin load balancer would
  --key-file FILE    the servers' envelope key, with --server
  --fronts N,...     starts N servers of its own over one database, each client sending its requests to them in turn;
                     with several counts, one setup after another, each over a database of its own, and the figures of
                     each (1)
  --database URI     the database of the servers that it starts, passed to each as --database; without it, one SQLite
                     folder of its own, whose bare durable commits it measures too
  --hostile N        after each load, the same again while N slow connections from another address hold what they can
                     of the first front end
)";

/// Where the hostile connections come from, apart from the players at 127.0.0.1.
constexpr const char* kHostileAddress = "127.0.0.2";

struct Options
{
    int clients = 32;
    double seconds = 10;
    std::vector<std::string> servers;
    std::filesystem::path keyFile;
    /// The setups of the tool's own servers: how many front ends each has.
    std::vector<int> fronts{1};
    std::string database;
    /// Slow connections from one other address during a second run of the load, against the tool's own server.
    int hostile = 0;
};

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view option = argv[i];
        const auto value = [&]() -> std::string_view {
            if (++i == argc)
                throw std::invalid_argument(fmt::format("{} needs a value", option));
            return argv[i];
        };
        const auto number = [&](auto lowest) {
            const std::string_view text = value();
            const auto parsed = ParseNumber<decltype(lowest)>(text);
            if (!parsed || *parsed < lowest)
                throw std::invalid_argument(
                    fmt::format("{} takes a number of at least {}, not \"{}\"", option, lowest, text));
            return *parsed;
        };
        if (option == "--clients")
            options.clients = number(1);
        else if (option == "--seconds")
            options.seconds = number(0.1);
        else if (option == "--server")
            options.servers.emplace_back(value());
        else if (option == "--fronts")
        {
            options.fronts.clear();
            const std::string_view counts = value();
            for (const std::string_view count : Split(counts, ","))
            {
                const auto parsed = ParseNumber<int>(count);
                if (!parsed || *parsed < 1)
                    throw std::invalid_argument(
                        fmt::format("--fronts takes counts of at least 1 between commas, not \"{}\"", counts));
                options.fronts.push_back(*parsed);
            }
        }
        else if (option == "--database")
            options.database = value();
        else if (option == "--help")
        {
            fmt::print("{}\n{}", kUsage, kHelp);
            std::exit(EXIT_SUCCESS);
        }
        else if (option == "--key-file")
            options.keyFile = value();
        else if (option == "--hostile")
            options.hostile = number(1);
        else
            throw std::invalid_argument(fmt::format("there is no option {}", option));
    }
    if (options.servers.empty() == !options.keyFile.empty())
        throw std::invalid_argument("--server and --key-file go together");
    if (!options.servers.empty() && (options.hostile != 0 || !options.database.empty()))
        throw std::invalid_argument("--hostile and --database go only with the tool's own servers, on this machine");
    for (std::string& server : options.servers)
    {
        if (!server.ends_with('/'))
            server += '/';
    }
    return options;
}

/// One kept-alive connection, which posts and waits for the answer.
class Connection
{
public:
    explicit Connection(std::string address)
        : m_Address(std::move(address)), m_Curl(curl_easy_init(), curl_easy_cleanup)
    {
        if (!m_Curl)
            throw std::runtime_error("cannot make a connection");
        // A larger form would otherwise wait a round trip for leave to send.
        m_Headers.reset(curl_slist_append(nullptr, "Expect:"));
        curl_easy_setopt(m_Curl.get(), CURLOPT_HTTPHEADER, m_Headers.get());
        curl_easy_setopt(m_Curl.get(), CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(m_Curl.get(), CURLOPT_WRITEDATA, &m_Body);
        curl_easy_setopt(m_Curl.get(), CURLOPT_TIMEOUT, 30L);
    }

    Response Post(const std::string& path, const std::string& data)
    {
        const std::string form = EncodeForm({{"data", data}});
        const std::string url = m_Address + path.substr(1);
        curl_easy_setopt(m_Curl.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_Curl.get(), CURLOPT_POSTFIELDS, form.c_str());
        curl_easy_setopt(m_Curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
        m_Body.clear();
        if (const CURLcode error = curl_easy_perform(m_Curl.get()))
            return {.status = 0, .body = curl_easy_strerror(error)};
        long status = 0;
        curl_easy_getinfo(m_Curl.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = m_Body};
    }

private:
    static size_t Append(char* bytes, size_t, size_t count, void* body)
    {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    }

    std::string m_Address;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Curl;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, curl_slist_free_all};
    std::string m_Body;
};

/// What one player did.
struct Tally
{
    int64_t saves = 0;
    int64_t failures = 0;
    std::string firstFailure;
    std::vector<double> milliseconds;
};

/// A deck for the end of a match: ten fighters and their levels.
Keys Snapshot(const std::string& enemy, int turn)
{
    return {{"EnemyID", enemy},
            {"isWin", std::to_string(turn % 2)},
            {"CharIndex", "6,7,8,9,10,11,12,13,14,15"},
            {"CharLevel", fmt::format("{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}", 10 + turn % 7)},
            {"RuneAddLv", "1,1,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1|"
                          "1,1,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1"},
            {"StatAddLv", "2,2,2,2,2,2|2,2,2,2,2,2|2,2,2,2,2,2|2,2,2,2,2,2|2,2,2,2,2,2|2,2,2,2,2,2|2,2,2,2,2,2|"
                          "2,2,2,2,2,2|2,2,2,2,2,2|2,2,2,2,2,2"},
            {"SpecialWeaponAddLv", ""},
            {"RelicATKBuff", "3"}};
}

/// One player's session: a login, then in each round of 20 requests 16 saves of the whole form, the floor's ranking
/// list, a poll of the chat, and a match started and ended. Its requests go to each address in turn, from `first` on.
void Play(const std::vector<std::string>& addresses, size_t first, const std::string& key, const std::string& loginId,
          Clock::time_point end, Tally& tally)
{
    // Each connection's curl handle holds the address of its body, so none may move.
    std::vector<std::unique_ptr<Connection>> connections;
    for (const std::string& address : addresses)
        connections.push_back(std::make_unique<Connection>(address));
    size_t turn = first;
    Player player([&](const std::string& path,
                      const std::string& data) { return connections[turn++ % connections.size()]->Post(path, data); },
                  key, loginId);
    if (player.Login().empty())
    {
        tally.failures = 1;
        tally.firstFailure = "the login was refused";
        return;
    }

    // Made once: the forms take longer to write out than the server takes to store them.
    const std::array<Keys, 2> forms{LateSaveForm(0), LateSaveForm(1)};
    std::string enemy;
    for (int turn = 0; Clock::now() < end; ++turn)
    {
        std::string command;
        Keys keys;
        switch (turn % 20)
        {
        case 4:
            command = "stageranking";
            break;
        case 9:
            command = "getnormalchat";
            keys = {{"Channel", "1"}, {"Language", "1"}, {"LastMessageTime", "0"}};
            break;
        case 14:
            command = "startpvp";
            keys = {{"Level", "1"}};
            break;
        case 15:
            command = "endpvp";
            keys = Snapshot(enemy, turn);
            break;
        default:
            // Every save differs from the last, and now and then a new floor moves the player up the board.
            command = "saveuserdata";
            keys = forms[turn % 2];
            keys["Jewel"] = std::to_string(turn);
            keys["MaxStageIndex"] = std::to_string(turn / 40);
            keys["UserNickName"] = loginId;
        }

        const Clock::time_point start = Clock::now();
        const Answer answer = player.Send(command, std::move(keys));
        tally.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (answer.head != command + "?1")
        {
            if (tally.failures++ == 0)
                tally.firstFailure = fmt::format("{} got {}", command, answer.head);
            continue;
        }
        if (command == "saveuserdata")
            ++tally.saves;
        if (command == "startpvp")
            enemy = answer.records.at(0).at(1);
    }
}

/// Bare durable commits of the whole form, one after another, for that long: what the disk alone allows.
struct Commits
{
    int64_t count = 0;
    double seconds = 0;
};

void CommitAlone(BareCommits& commits, Clock::duration duration, Commits& so)
{
    const Clock::time_point start = Clock::now();
    for (; Clock::now() - start < duration; ++so.count)
        commits.Next();
    so.seconds += std::chrono::duration<double>(Clock::now() - start).count();
}

/// Connections from one address that each send part of a request's head, and then a header line every two seconds,
/// for as long as they live: what a client does that would hold every thread of a server that gave each connection one.
class HostileConnections
{
public:
    HostileConnections(uint16_t port, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in local{.sin_family = AF_INET};
            inet_pton(AF_INET, kHostileAddress, &local.sin_addr);
            const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr{htonl(INADDR_LOOPBACK)}};
            constexpr std::string_view kHalf = "POST / HTTP/1.1\r\nHost: game\r\n";
            if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
                send(socket, kHalf.data(), kHalf.size(), MSG_NOSIGNAL) > 0)
                m_Sockets.push_back(socket);
            else
                close(socket);
        }
        m_Trickle = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested())
            {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                constexpr std::string_view kLine = "X-Slow: 1\r\n";
                int open = 0;
                for (const int socket : m_Sockets)
                    open += send(socket, kLine.data(), kLine.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0;
                m_Open = open;
            }
        });
    }

    ~HostileConnections()
    {
        m_Trickle.request_stop();
        m_Trickle.join();
        for (const int socket : m_Sockets)
            close(socket);
    }

    HostileConnections(const HostileConnections&) = delete;
    HostileConnections& operator=(const HostileConnections&) = delete;

    size_t Opened() const { return m_Sockets.size(); }

    /// Those that the server had not closed at the last trickle.
    int StillOpen() const { return m_Open; }

private:
    std::vector<int> m_Sockets;
    std::atomic<int> m_Open = 0;
    std::jthread m_Trickle;
};

double Percentile(std::vector<double>& values, double fraction)
{
    if (values.empty())
        return 0;
    const auto nth = values.begin() + static_cast<ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

/// Plays the clients against the servers for the options' time, and returns what they did together.
Tally Load(const Options& options, const std::vector<std::string>& addresses, const std::string& key, double& elapsed)
{
    // Login ids of their own, so that a run against a shared server meets nobody else's accounts.
    const std::string run = Crypto::RandomText(8);
    std::vector<Tally> tallies(static_cast<size_t>(options.clients));
    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    {
        std::vector<std::jthread> players;
        for (size_t i = 0; i < tallies.size(); ++i)
        {
            players.emplace_back([&, i] {
                try
                {
                    Play(addresses, i, key, fmt::format("load-{}-{}", run, i), end, tallies[i]);
                }
                catch (const std::exception& error)
                {
                    ++tallies[i].failures;
                    tallies[i].firstFailure = error.what();
                }
            });
        }
    }
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    Tally all;
    for (Tally& tally : tallies)
    {
        all.saves += tally.saves;
        all.failures += tally.failures;
        if (all.firstFailure.empty())
            all.firstFailure = tally.firstFailure;
        all.milliseconds.insert(all.milliseconds.end(), tally.milliseconds.begin(), tally.milliseconds.end());
    }
    return all;
}

/// Plays the load against the addresses, and then again beside hostile connections if the options ask for them.
/// `folder` is the SQLite folder of the tool's own servers, on whose disk it measures bare commits.
bool Measure(const Options& options, const std::vector<std::string>& addresses, const std::string& key,
             const Files::TemporaryFolder* folder)
{
    // On the server's own disk, a second before the load and a second after, as the disk's speed drifts.
    std::optional<Files::TemporaryFolder> bareFolder;
    std::optional<BareCommits> bareCommits;
    Commits bare;
    if (folder)
        CommitAlone(bareCommits.emplace(bareFolder.emplace().Path()), std::chrono::seconds(1), bare);

    double elapsed = 0;
    Tally all = Load(options, addresses, key, elapsed);
    fmt::print("{} requests, {} of them saves, in {:.2f} s\n", all.milliseconds.size(), all.saves, elapsed);
    if (all.failures != 0)
        fmt::print("{} requests failed, the first: {}\n", all.failures, all.firstFailure);
    const double saveRate = static_cast<double>(all.saves) / elapsed;
    if (folder)
    {
        CommitAlone(*bareCommits, std::chrono::seconds(1), bare);
        const double bareRate = static_cast<double>(bare.count) / bare.seconds;
        fmt::print("bare durable commits of the form, one after another: {:.0f}/s; the server saved {:.2f} times as "
                   "many\n",
                   bareRate, saveRate / bareRate);
    }
    const double p50 = Percentile(all.milliseconds, 0.5);
    const double p99 = Percentile(all.milliseconds, 0.99);
    fmt::print("{:.0f} saves/s, p50 {:.2f} ms, p99 {:.2f} ms\n", saveRate, p50, p99);
    std::fflush(stdout);
    if (options.hostile == 0)
        return all.failures == 0;

    // The same load again, while one other address holds as many slow connections as it can of the first server.
    const std::string& first = addresses.front();
    const uint16_t port = static_cast<uint16_t>(std::stoi(first.substr(first.rfind(':') + 1)));
    const HostileConnections hostile(port, options.hostile);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    fmt::print("{} hostile connections opened from {}, {} of them left open by the server\n", hostile.Opened(),
               kHostileAddress, hostile.StillOpen());
    std::fflush(stdout);
    double hostileElapsed = 0;
    Tally underAttack = Load(options, addresses, key, hostileElapsed);
    if (underAttack.failures != 0)
        fmt::print("{} requests failed, the first: {}\n", underAttack.failures, underAttack.firstFailure);
    const double hostileP50 = Percentile(underAttack.milliseconds, 0.5);
    const double hostileP99 = Percentile(underAttack.milliseconds, 0.99);
    fmt::print("with them: {} requests in {:.2f} s, {:.0f} saves/s, p50 {:.2f} ms, p99 {:.2f} ms ({:.2f} times the p99 "
               "without)\n",
               underAttack.milliseconds.size(), hostileElapsed, static_cast<double>(underAttack.saves) / hostileElapsed,
               hostileP50, hostileP99, hostileP99 / p99);
    std::fflush(stdout);
    return all.failures == 0 && underAttack.failures == 0;
}

int Run(const Options& options)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!options.servers.empty())
    {
        fmt::print("{} clients for {} s against {}\n", options.clients, options.seconds,
                   fmt::join(options.servers, ", "));
        std::fflush(stdout);
        return Measure(options, options.servers, Files::ReadLine(options.keyFile), nullptr) ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
    }

    bool allSucceeded = true;
    for (const int fronts : options.fronts)
    {
        // A database of each setup's own: a folder, which holds the key that the front ends share, and SQLite's file
        // unless another database is named.
        const Files::TemporaryFolder folder;
        // Every client logs in from this one address as a new player.
        std::vector<std::string> serverOptions{"--limit", "accounts-per-address=1000000/0"};
        if (!options.database.empty())
            serverOptions.insert(serverOptions.end(), {"--database", options.database});
        std::vector<std::unique_ptr<LocalServer>> servers;
        std::vector<std::string> addresses;
        for (int i = 0; i < fronts; ++i)
        {
            servers.push_back(std::make_unique<LocalServer>(folder.Path(), serverOptions));
            addresses.push_back(servers.back()->Address());
        }
        fmt::print("{} clients for {} s against {} front end{} over {}: {}\n", options.clients, options.seconds, fronts,
                   fronts == 1 ? "" : "s", options.database.empty() ? "one SQLite folder" : "one PostgreSQL",
                   fmt::join(addresses, ", "));
        std::fflush(stdout);
        allSucceeded &=
            Measure(options, addresses, servers.front()->Key(), options.database.empty() ? &folder : nullptr);
    }
    return allSucceeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace

int main(int argc, char** argv)
try
{
    return Run(Parse(argc, argv));
}
catch (const std::invalid_argument& error)
{
    fmt::print(stderr, "cobalt-load: {}\n{}\n", error.what(), kUsage);
    return 2;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "cobalt-load: {}\n", error.what());
    return EXIT_FAILURE;
}
