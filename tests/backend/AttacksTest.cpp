// What one hostile client gets from the real cobalt-server, and what everybody else gets meanwhile. Each client stands
// for a machine of its own by the loopback address that its sockets are bound to; only loopback addresses are ever
// used.

#include <chrono>
#include <functional>
#include <thread>

#include <poll.h>
#include <unistd.h>

#include "backend/Loopback.h"
#include "backend/Player.h"
#include "backend/Protocol.h"
#include "backend/TestDatabase.h"
#include "engine/platform/Files.h"
#include "engine/platform/LocalServer.h"

namespace cobalt::backend
{
namespace
{
using testing::ElementsAre;

/// A real server, which a case may start again in the same folder with other options.
class Scene
{
public:
    explicit Scene(std::vector<std::string> options) { Start(std::move(options)); }

    // Ends the running server before the next one starts on the same folder and database, so
    // accounts made earlier are still there. The port is read anew from the text behind the last
    // colon: an address ending in :8080 gives 8080.
    void Start(std::vector<std::string> options)
    {
        m_Server.reset();
        m_Server.emplace(m_Folder.Path(), m_Database.With(std::move(options)));
        m_Port = static_cast<uint16_t>(std::stoi(m_Server->Address().substr(m_Server->Address().rfind(':') + 1)));
    }

    /// A device at the address; with `headers`, each of its requests carries them.
    Player Device(const std::string& from, std::string loginId, std::string headers = "") const
    {
        // The function keeps a pointer to the Scene and reads m_Port at each request. A player
        // made before Start is called again thus reaches the new server, but must not outlive the
        // Scene.
        return {[this, from, headers](const std::string& path, const std::string& data) {
                    return PostFrom(from, m_Port, path, data, headers);
                },
                m_Server->Key(), std::move(loginId)};
    }

    Player LoggedIn(const std::string& from, std::string loginId) const
    {
        // The login gives the player the ids, codes and key that the cases use later. A bare
        // Device has none of them, which is what some cases want.
        Player player = Device(from, std::move(loginId));
        player.Login();
        return player;
    }

    uint16_t Port() const { return m_Port; }

    /// How many lines of the server's log hold the text.
    size_t LogLinesWith(std::string_view text) const
    {
        // A log that cannot be read counts as empty, so the result is then 0.
        const std::string log = Files::Read(m_Folder.Path() / "server.log").value_or("");
        size_t count = 0;
        for (const std::string_view line : Split(log, "\n"))
            count += line.find(text) != std::string_view::npos;
        return count;
    }

private:
    // Members are destroyed in reverse order, so the server goes before the folder and the
    // database that it works with. Keep m_Server below both.
    TestDatabase m_Database;
    Files::TemporaryFolder m_Folder;
    std::optional<LocalServer> m_Server;
    uint16_t m_Port = 0;
};

// Says one line in channel 0 and returns the head of the answer. In the cases below a line that is
// let through gives addnormalchat?1, and one over a limit gives addnormalchat?7.
std::string Chat(const Player& player, const std::string& text = "hi")
{
    return player
        .Send("addnormalchat",
              {{"Channel", "0"}, {"Language", "1"}, {"Message", "[00BFF3][" + player.loginId + "][-] " + text}})
        .head;
}

// Tries a transfer code for the owner's account from another device. The heads used below are 1
// for success, 2 for a wrong code, 0 for a locked guesser and 7 for an address over its limit.
std::string Transfer(const Player& from, const Player& owner, const std::string& code)
{
    return from.Send("getsecuritycode", {{"id", owner.publicId}, {"code", code}}).head;
}

// One row of the table: a server with the given options, a script of requests, and the strings
// that the script must return. The two lists are compared whole, so their order and length count
// as much as their values.
struct Attack
{
    const char* what;
    std::vector<std::string> options;
    /// What the attacker, and then the players it aims at, were answered.
    std::function<std::vector<std::string>(Scene&)> run;
    std::vector<std::string> expected;
};

// In the limits below, the number before the slash is how many requests pass before the next gets
// code 7. Options that a row does not name keep the server's defaults.
const Attack kAttacks[] = {
    {"a backup without a login key, or of an account that this server does not know",
     {},
     [](Scene& scene) {
         const Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         Player eve = scene.Device("127.0.0.2", "Eve");
         const auto copy = [](const Player& player) {
             return player.Send("saveuserdata", SaveForm({{"GoogleID", player.loginId}}), "/backup").head;
         };
         std::vector<std::string> heads{copy(eve)};
         // Eve now has a real user id but an invented key. The answer is the same as for the
         // unknown id that follows, so it does not tell her which ids exist.
         eve.userId = ann.userId;
         eve.loginKey = "1";
         heads.push_back(copy(eve));
         eve.userId = "OfNoAccount12345";
         heads.push_back(copy(eve));
         // Ann's own copy closes the row, to show that the refusals above did not touch her.
         heads.push_back(copy(ann));
         return heads;
     },
     {"saveuserdata?2", "keyerror?0", "keyerror?0", "saveuserdata?1"}},

    {"a burst of new accounts from one address",
     {"--limit", "accounts-per-address=3/3600"},
     [](Scene& scene) {
         std::vector<std::string> heads;
         // Three accounts are allowed, so Bot0 to Bot2 get in and Bot3 and Bot4 are refused.
         for (int i = 0; i < 5; ++i)
             heads.push_back(scene.Device("127.0.0.2", fmt::format("Bot{}", i))
                                 .Send("login", {{"GoogleID", fmt::format("Bot{}", i)}})
                                 .head);
         // Another address has a count of its own.
         heads.push_back(scene.Device("127.0.0.3", "Ann").Send("login", {{"GoogleID", "Ann"}}).head);
         // Bot0 already has an account, so this login makes no new one and passes although its
         // address has used up its three.
         heads.push_back(scene.Device("127.0.0.2", "Bot0").Send("login", {{"GoogleID", "Bot0"}}).head);
         return heads;
     },
     {"login?1", "login?1", "login?1", "login?7", "login?7", "login?1", "login?1"}},

    {"a burst of chat lines from one account, and from one address",
     {"--limit", "chat-per-account=3/3600", "--limit", "chat-per-address=5/3600"},
     [](Scene& scene) {
         const Player eve = scene.LoggedIn("127.0.0.2", "Eve");
         const Player mallory = scene.LoggedIn("127.0.0.2", "Mallory");
         const Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         // A braced list is evaluated from left to right, so the chats are sent in the order
         // written. Eve's fourth line breaks her own limit of 3 and is not charged to the address:
         // Mallory's two still fit as the fourth and fifth there. Her third is then refused by the
         // address limit, with only two lines on her own account. Ann's address is untouched.
         return std::vector{Chat(eve),     Chat(eve),     Chat(eve),     Chat(eve),
                            Chat(mallory), Chat(mallory), Chat(mallory), Chat(ann)};
     },
     {"addnormalchat?1", "addnormalchat?1", "addnormalchat?1", "addnormalchat?7", "addnormalchat?1", "addnormalchat?1",
      "addnormalchat?7", "addnormalchat?1"}},

    {"a burst of messages to the operator and of nickname changes",
     {"--limit", "messages-per-account=2/3600", "--limit", "nicknames-per-account=2/3600"},
     [](Scene& scene) {
         const Player eve = scene.LoggedIn("127.0.0.2", "Eve");
         std::vector<std::string> heads;
         // The third message exceeds the limit of 2. The 4000 characters show that a long message
         // as such is accepted.
         for (int i = 0; i < 3; ++i)
             heads.push_back(eve.Send("sendmessage", {{"Message", std::string(4000, 'x')}}).head);
         // Renames have a count of their own: the first two pass although the messages are used
         // up, and the third is refused.
         for (const char* name : {"Eve1", "Eve2", "Eve3"})
             heads.push_back(eve.Send("changenickname", {{"NickName", name}}).head);
         return heads;
     },
     {"sendmessage?1", "sendmessage?1", "sendmessage?7", "changenickname?1", "changenickname?1", "changenickname?7"}},

    {"a burst of mail claims from one account, and of backup copies from one address",
     {"--limit", "mail-per-account=2/3600", "--limit", "backups-per-address=2/3600"},
     [](Scene& scene) {
         const Player eve = scene.LoggedIn("127.0.0.2", "Eve");
         const Player mallory = scene.LoggedIn("127.0.0.2", "Mallory");
         const Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         // A claim that names no mail is still answered with 1 and still counts towards the limit.
         const auto claim = [](const Player& player) {
             return player.Send("getmailboxreward", {{"MailUniqueIndexArray", ""}}).head;
         };
         const auto copy = [](const Player& player) {
             return player.Send("saveuserdata", SaveForm({{"GoogleID", player.loginId}}), "/backup").head;
         };
         // Claims count by account, so Mallory's passes after Eve's third is refused, although
         // they share an address. Copies count by address: one from each of them uses up the 2,
         // and Eve's next is refused while Ann's passes.
         return std::vector{claim(eve), claim(eve),    claim(eve), claim(mallory),
                            copy(eve),  copy(mallory), copy(eve),  copy(ann)};
     },
     {"getmailboxreward?1", "getmailboxreward?1", "getmailboxreward?7", "getmailboxreward?1", "saveuserdata?1",
      "saveuserdata?1", "saveuserdata?7", "saveuserdata?1"}},

    {"refusals are logged once a minute at most for each address",
     {"--limit", "chat-per-account=1/3600"},
     [](Scene& scene) {
         const Player eve = scene.LoggedIn("127.0.0.2", "Eve");
         const Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         // Each player gets one line through and three refused, yet the log shows one refusal for
         // each address. The turns alternate so that a refusal of one address is seen not to
         // silence the other's.
         for (int i = 0; i < 4; ++i)
         {
             Chat(eve);
             Chat(ann);
         }
         return std::vector{std::to_string(scene.LogLinesWith("refused chat from 127.0.0.2,")),
                            std::to_string(scene.LogLinesWith("refused chat from 127.0.0.3,"))};
     },
     {"1", "1"}},

    {"a burst of chat lines is stamped by the clock, never ahead of it",
     {},
     [](Scene& scene) {
         const Player eve = scene.LoggedIn("127.0.0.2", "Eve");
         for (int i = 0; i < 10; ++i)
             Chat(eve, "flood");
         const Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         Chat(ann, "later");
         // Read after the last line was sent, so no stamp taken from the clock can be later. If
         // the server gave each line a second of its own, eleven lines sent within a moment would
         // end about ten seconds ahead.
         const int64_t after = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
         std::vector<std::string> verdicts;
         for (const Record& line :
              ann.Send("getnormalchat", {{"Channel", "0"}, {"Language", "1"}, {"LastMessageTime", "0"}}).records)
             verdicts.push_back(std::stoll(line.at(1)) <= after ? "on the clock" : "ahead");
         // Ten lines of Eve's and one of Ann's make the eleven verdicts expected, so a lost line
         // fails the case as well.
         return verdicts;
     },
     std::vector<std::string>(11, "on the clock")},

    {"a closed server turns new accounts away and lets those who have one play on",
     {},
     [](Scene& scene) {
         Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         // The new server takes over the folder and the database, so Ann's account exists already
         // while Eve's would be new. Only Eve gets code 8.
         scene.Start({"--closed"});
         std::vector<std::string> heads{scene.Device("127.0.0.2", "Eve").Send("login", {{"GoogleID", "Eve"}}).head};
         heads.push_back(ann.Login().at(LoginField::Open));
         heads.push_back(ann.Save());
         heads.push_back(Chat(ann));
         return heads;
     },
     {"login?8", "1", "saveuserdata?1", "addnormalchat?1"}},

    {"an earlier save sent after a later one, a replayed one, and one of an older game",
     {},
     [](Scene& scene) {
         Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         // Seal prepares the request without sending it, so the very same bytes can go out twice.
         const std::string later = ann.Seal("saveuserdata", SaveForm({{"SaveNumber", "2"}, {"Jewel", "20"}}));
         const auto send = [&](const std::string& sealed) {
             return ann.Open(PostFrom("127.0.0.3", scene.Port(), "/", sealed)).head;
         };
         std::vector<std::string> heads{send(later)};
         // Number 1 arrives after number 2 and gets code 4, and so does number 2 when it is
         // repeated. The login then still reads 20 jewels, so neither overwrote the save.
         heads.push_back(ann.Save({{"SaveNumber", "1"}, {"Jewel", "10"}}));
         heads.push_back(send(later));
         heads.push_back(ann.Login().at(LoginField::Jewels));
         // This save gives no SaveNumber, as an older game would, and is accepted: the jewels go
         // from 20 to 30.
         heads.push_back(ann.Save({{"Jewel", "30"}}));
         heads.push_back(ann.Login().at(LoginField::Jewels));
         return heads;
     },
     {"saveuserdata?1", "saveuserdata?4", "saveuserdata?4", "20", "saveuserdata?1", "30"}},

    {"a save that holds credits beyond the newest one",
     {},
     [](Scene& scene) {
         Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         // Nothing has been bought yet, so even 1 lies beyond the newest credit and the save is
         // refused.
         std::vector<std::string> heads{ann.Save({{"HeldCreditsUpTo", "1"}})};
         // The purchase's record carries the credit's serial in field 5. A save may name that
         // serial, but not the one after it.
         const std::string serial =
             ann.Send("buymoneyitem", {{"orderId", "A"}, {"productId", "ky_1000"}}).records.at(0).at(5);
         heads.push_back(ann.Save({{"HeldCreditsUpTo", serial}}));
         heads.push_back(ann.Save({{"HeldCreditsUpTo", std::to_string(std::stoll(serial) + 1)}}));
         // The held amount is too large for 32 bits and must still be taken.
         heads.push_back(ann.Save({{"HeldCreditsUpTo", "0"}, {"HeldCredits", "9000000000"}}));
         return heads;
     },
     {"saveuserdata?0", "saveuserdata?1", "saveuserdata?0", "saveuserdata?1"}},

    {"another address's wrong transfer codes, then the owner's right one",
     {"--limit", "transfer-codes-per-address=20/3600"},
     [](Scene& scene) {
         const Player ann = scene.LoggedIn("127.0.0.3", "Ann");
         const Player eve = scene.Device("127.0.0.2", "");
         const Player laptop = scene.Device("127.0.0.4", "");
         std::vector<std::string> heads;
         // The first five wrong codes get 2 and the sixth gets 0, as does the right code after it.
         // The address limit is raised to 20 so that these seven tries meet the lock and not code
         // 7.
         for (int i = 0; i < 6; ++i)
             heads.push_back(Transfer(eve, ann, "1"));
         heads.push_back(Transfer(eve, ann, ann.transferCode));
         // The laptop has an address of its own and succeeds at once: the lock falls on the
         // address that guessed, not on the owner's account.
         heads.push_back(Transfer(laptop, ann, ann.transferCode));
         return heads;
     },
     {"getsecuritycode?2", "getsecuritycode?2", "getsecuritycode?2", "getsecuritycode?2", "getsecuritycode?2",
      "getsecuritycode?0", "getsecuritycode?0", "getsecuritycode?1"}},

    {"transfer codes and friend codes tried over many accounts from one address",
     {"--limit", "transfer-codes-per-address=3/3600", "--limit", "friend-codes-per-address=2/3600"},
     [](Scene& scene) {
         const Player eve = scene.Device("127.0.0.2", "");
         std::vector<std::string> heads;
         // One guess for each owner never reaches the five that lock a guesser out of an account.
         // The address limit of 3 is what stops the fourth.
         for (const char* owner : {"Ann", "Bob", "Cy", "Dan"})
             heads.push_back(Transfer(eve, scene.LoggedIn("127.0.0.3", owner), "1"));
         const Player mallory = scene.LoggedIn("127.0.0.2", "Mallory");
         const Player trudy = scene.LoggedIn("127.0.0.2", "Trudy");
         // Mallory and Trudy are separate accounts at one address. Their two wrong codes use up
         // its limit of 2, so the third try gets 7 in place of 3.
         for (const Player* player : {&mallory, &trudy, &mallory})
             heads.push_back(player->Send("recomfriend", {{"RecomCode", "10000000"}}).head);
         return heads;
     },
     {"getsecuritycode?2", "getsecuritycode?2", "getsecuritycode?2", "getsecuritycode?7", "recomfriend?3",
      "recomfriend?3", "recomfriend?7"}},

    {"clients behind a trusted proxy are told apart by X-Forwarded-For, and nobody else's header counts",
     {"--trusted-proxy", "127.0.0.5", "--limit", "accounts-per-address=1/3600"},
     [](Scene& scene) {
         const auto login = [&](const char* from, const char* forwarded, const char* id) {
             // The value is put into the header as it is, so one that contains a line break and
             // another header name sends two headers.
             return scene.Device(from, id, fmt::format("X-Forwarded-For: {}\r\n", forwarded))
                 .Send("login", {{"GoogleID", id}})
                 .head;
         };
         // One new account is allowed for each address. A and B come through the proxy for
         // different clients and pass, while C repeats A's client and is refused. For D the last
         // address in the list counts, which is A's again. E and F do not come through the proxy,
         // so their headers are ignored and both count as one address. For G the last header
         // counts, and that client is new.
         return std::vector{login("127.0.0.5", "127.0.0.9", "A"), login("127.0.0.5", "127.0.0.10", "B"),
                            login("127.0.0.5", "127.0.0.9", "C"), login("127.0.0.5", "127.0.0.11, 127.0.0.9", "D"),
                            login("127.0.0.6", "127.0.0.12", "E"), login("127.0.0.6", "127.0.0.13", "F"),
                            // The client's own header first, then the one the proxy added.
                            login("127.0.0.5", "127.0.0.9\r\nX-Forwarded-For: 127.0.0.14", "G")};
     },
     {"login?1", "login?1", "login?7", "login?7", "login?1", "login?7", "login?1"}},
};

TEST(Attacks, EachGetsWhatItMustAndEverybodyElsePlaysOn)
{
    for (const Attack& attack : kAttacks)
    {
        // Each row gets a server, folder and database of its own, so no account or used-up limit
        // reaches the next row.
        Scene scene(attack.options);
        EXPECT_EQ(attack.run(scene), attack.expected) << attack.what;
    }
}

TEST(Attacks, LookAlikesOfATakenNameAreTakenOrRefusedAndNamesOfEveryScriptAreFree)
{
    // The 24 renames below come from one account and fit within 100, so none of them is refused
    // for its number.
    Scene scene({"--limit", "nicknames-per-account=100/0"});
    // Bob only has to exist, so that his name is taken.
    scene.LoggedIn("127.0.0.3", "Bob");
    const Player eve = scene.LoggedIn("127.0.0.2", "Eve");
    const auto rename = [&](const std::string& name) { return eve.Send("changenickname", {{"NickName", name}}).head; };
    // Code 2 means that the name counts as equal to Bob's, as with other case or full-width
    // letters. Code 3 refuses the name itself, for an invisible character, a stray mark or letters
    // of mixed scripts.
    const std::pair<std::string, std::string> lookAlikes[] = {
        {"BOB", "2"},           {"\uFF22ob", "2"}, // full-width B
        {"Bob\u115F", "3"},                        // Hangul filler
        {"Bob\u3164", "3"},                        // Hangul filler
        {"Bob\u034F", "3"},                        // combining grapheme joiner
        {"Bob\uFE0F", "3"},                        // variation selector
        {"Bob\U000E0020", "3"},                    // tag
        {"Bob\u200D", "3"},                        // zero-width joiner
        {"Bob\u0301", "3"},                        // an accent that no letter of the name takes
        {"B\u043Eb", "3"},                         // Cyrillic o among Latin letters
        {"B\u03BFb", "3"},                         // Greek omicron among Latin letters
        {"\u0392ob", "3"},                         // Greek capital beta
    };
    for (const auto& [name, code] : lookAlikes)
        EXPECT_EQ(rename(name), "changenickname?" + code) << name;

    const char* const ordinary[] = {
        "김민준",     // Korean
        "さくら",     // Japanese kana
        "山田たろう", // Japanese with Han
        "王小明",     // Chinese
        "José",       // accented Latin, composed
        "Jose\u0301", // accented Latin, as a letter and its accent
        "Ngọc Anh",   // Latin with two accents on one letter
        "Zoë",        // Latin with a diaeresis
        "Иван",       // Cyrillic
        "Ελένη",      // Greek
        "สมศักดิ์",      // Thai, whose vowels and tones are marks of its own
        "Kim 2",      // Latin and digits
    };
    // Eve takes the names one after another. She holds the composed José when she asks for the
    // decomposed one, so the second cannot collide with another player's. "Kim 2" has to stay
    // last, because the check after the loop needs it in use.
    for (const char* name : ordinary)
    {
        const Answer answer = eve.Send("changenickname", {{"NickName", name}});
        EXPECT_EQ(answer.head, "changenickname?1") << name;
    }
    // The full-width spelling matches Eve's "Kim 2". The login itself still succeeds, with a
    // NoName name in place of the one asked for.
    EXPECT_EQ(
        scene.Device("127.0.0.4", "Ann").Login({{"UserNickName", "ｋｉｍ ２"}}).at(LoginField::Nickname).substr(0, 6),
        "NoName")
        << "a look-alike of a name in use is not given at the first login either";
}

TEST(Attacks, ManySlowConnectionsFromOneAddressHoldUpNoOtherAddress)
{
    constexpr int kSlowConnections = 2000;
    // Long enough to wait that only the cap can close a connection while the test looks.
    Scene scene({"--connections-per-address", "64", "--idle-seconds", "120", "--request-seconds", "120"});
    std::vector<int> slow;
    for (int i = 0; i < kSlowConnections; ++i)
    {
        const int socket = ConnectFrom("127.0.0.2", scene.Port());
        // The empty line that would end the headers is missing, so the server has to go on waiting
        // for the rest of each request.
        constexpr std::string_view kHalf = "POST / HTTP/1.1\r\nHost: game\r\n";
        if (socket >= 0 && write(socket, kHalf.data(), kHalf.size()) > 0)
            slow.push_back(socket);
    }

    // Ann logs in and saves twenty times while the slow sockets are still open on the test's side.
    // Each save must be answered with 1.
    Player ann = scene.LoggedIn("127.0.0.3", "Ann");
    std::vector<std::string> heads;
    for (int i = 0; i < 20; ++i)
        heads.push_back(ann.Save({{"Jewel", std::to_string(i)}}));
    EXPECT_EQ(heads, std::vector<std::string>(20, "saveuserdata?1"));

    // Those beyond the cap are closed as they come, and the server holds the others' sockets only: at most 30 s of
    // looking.
    int closedByServer = 0;
    // With a cap of 64 the server should close 2000 - 64 = 1936 connections. The loop ends as soon
    // as that many are seen.
    for (int i = 0; closedByServer < kSlowConnections - 64 && i < 300; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Every round looks at all sockets again, so the count starts from zero or closed ones
        // would be added twice.
        closedByServer = 0;
        for (const int socket : slow)
        {
            pollfd waiting{.fd = socket, .events = POLLIN};
            // With a timeout of 0, poll returns at once, and gives 1 when there is something to
            // read or the connection has ended. No request was ever whole, so a socket that
            // reports here has been given up by the server.
            closedByServer += poll(&waiting, 1, 0) == 1;
        }
    }
    EXPECT_GE(closedByServer, kSlowConnections - 64);
    for (const int socket : slow)
        close(socket);
}

TEST(Attacks, ARequestThatTricklesInIsCutOffAtItsDeadline)
{
    // The deadline for the request is shorter than the one for silence, and the lines sent below
    // keep the connection from ever being silent for 10 seconds. A cut within that time can thus
    // come only from the request's deadline.
    Scene scene({"--request-seconds", "2", "--idle-seconds", "10"});
    const int socket = ConnectFrom("127.0.0.2", scene.Port());
    ASSERT_GE(socket, 0);
    constexpr std::string_view kHead = "POST / HTTP/1.1\r\nHost: game\r\n";
    ASSERT_GT(write(socket, kHead.data(), kHead.size()), 0);

    // A header line every half second is never silence, but the request is never whole either: at most 30 s of it.
    bool cutOff = false;
    for (int line = 0; line < 60 && !cutOff; ++line)
    {
        pollfd waiting{.fd = socket, .events = POLLIN};
        // The poll is also the pause between lines: it waits up to half a second and returns early
        // when the server ends the connection.
        cutOff = poll(&waiting, 1, 500) == 1;
        constexpr std::string_view kLine = "X-Slow: 1\r\n";
        // A failed write counts as a cut too. Once the poll has seen the end, nothing more is
        // written.
        cutOff = cutOff || write(socket, kLine.data(), kLine.size()) <= 0;
    }
    close(socket);
    EXPECT_TRUE(cutOff);
    // The same address then logs in and must get a real key, so the cut has not shut it out.
    EXPECT_NE(scene.LoggedIn("127.0.0.2", "Ann").loginKey, "-1") << "the address may come back";
}
} // namespace
} // namespace cobalt::backend
