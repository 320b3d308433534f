// cobalt-playtest: plays the game by commands on standard input, and answers each with a line of JSON.
// docs/testing.md lists the commands.

#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/Parse.h"
#include "core/UserData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenReader.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

namespace
{
using namespace cobalt;
using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: cobalt-playtest [--seed N] [--language English] [--data DIR] [--tables DIR] [--server URL --key-file FILE]";
/// What --help prints: the flags, then the commands of standard input.
constexpr const char* kHelp =
    R"(cobalt-playtest plays the game without a display, by one command a line on standard input, and answers each
with one line of JSON: {"ok":true,...} or {"ok":false,"error":"..."}. The log goes to standard error, and the end of
input closes the game as closing its window would.

Flags:
  --seed N               the seed of the game's random numbers (1)
  --language NAME        Korean, English, Japanese, ChineseSimplified, ChineseTraditional or Spanish (English)
  --data DIR             the game's data folder, kept from one run to the next (a throw-away one)
  --tables DIR           reads the game tables from a folder of their files instead of the built ones
  --server URL           plays against that server instead of the one in the same process; needs --key-file
  --key-file FILE        the file that holds that server's key
  --help                 prints this and exits

Commands:
  wait SECONDS           runs that much unscaled time
  tap NAME [N]           presses the Nth control (from 0) of that name, scrolled into view
  hold NAME SECONDS      holds the control pressed that long
  type TEXT              types into the focused input
  back                   presses the back key
  controls               "controls": the names that a tap would reach now
  labels                 "labels": the visible texts; "overflowing": those that do not fit their box;
                         "overlapping": the pairs that are drawn over each other, the battlefield's
                         texts against the battle screen too
  state                  "stage", "kind", "floor", "jewels", "time_scale", "windows", "objects", "errors"
  shot FILE              writes a 640 x 1316 PNG
)";
// One week in seconds, 604800, the most that a single wait or hold may ask for.
constexpr float kLongestWait = 7 * 24 * 3600;

// Cuts blanks and line ends from both ends and keeps those inside. Text of nothing but blanks has
// no first character to find and gives an empty string.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads the flags in pairs of name and value, and throws with the usage text when one cannot be
// used. A flag given twice keeps its last value.
Playtest::Options ParseOptions(std::span<char*> arguments)
{
    Playtest::Options options;
    // Every flag here takes a value, so an odd count means that one is missing. This also keeps i
    // + 1 inside the span below.
    if (arguments.size() % 2 != 0)
        throw std::invalid_argument(kUsage);
    for (size_t i = 0; i < arguments.size(); i += 2)
    {
        // A known flag with an unusable value, such as an unknown language or a key file that
        // cannot be read, fails its condition and ends in the last branch with the unknown flags.
        const std::string name = arguments[i], value = arguments[i + 1];
        if (name == "--seed")
            options.seed = ParseNumber<uint64_t>(value);
        else if (name == "--language" && SystemLanguageNamed(value))
            options.language = *SystemLanguageNamed(value);
        else if (name == "--data")
            options.dataFolder = std::filesystem::absolute(value);
        else if (name == "--tables")
            options.tableFolder = std::filesystem::absolute(value);
        else if (name == "--server")
            options.serverUrl = value;
        else if (name == "--key-file" && Files::Read(value))
            options.serverKey = Trimmed(*Files::Read(value));
        else
            throw std::invalid_argument("cannot use " + name + " " + value + "\n" + kUsage);
    }
    // Server and key come together or not at all. A key file that holds only blanks counts as no
    // key, because its text was trimmed.
    if (options.serverUrl.empty() != options.serverKey.empty())
        throw std::invalid_argument(kUsage);

    // What outlives the run must see a clock that goes forward from one run to the next.
    if (!options.dataFolder.empty() || !options.serverUrl.empty())
        options.startTime = Time::UtcNow();
    // Loaded after the loop, when the folder is known wherever its flag stood.
    if (!options.dataFolder.empty())
        options.settings = Settings::Load(options.dataFolder);
    return options;
}

// Shared by wait and hold. Both ends are allowed: 0 and 604800 pass, -1 is refused.
float ParseSeconds(const std::string& text)
{
    const float seconds = ParseNumber<float>(text);
    if (seconds < 0 || seconds > kLongestWait)
        throw std::invalid_argument("the seconds are out of range");
    return seconds;
}

// Takes its values from the game's globals, so it needs no game passed in, but one must be
// running.
Json State()
{
    return {
        {"stage", std::string(NameOf(Main::m_StageManager->m_StageState))},
        {"kind", std::string(NameOf(Main::m_StageManager->m_StageType))},
        {"floor", User().m_CurStageIndex},
        {"jewels", User().m_Jewel->m_Value},
        {"time_scale", Time::Scale()},
        {"windows", ScreenReader::Windows()},
        {"objects", Scene::Current().ObjectCount()},
        {"errors", Log::ErrorCount()},
    };
}

// Carries out one command and returns the fields to add to the answer. Queries return early with
// their data, actions fall through to an empty object, and whatever goes wrong is thrown for
// Answer to report.
Json Obey(Playtest& game, const std::string& line)
{
    std::string command, first, second;
    // The words are split at blanks, and those not given stay empty. For "type hello world" first
    // is only "hello", so commands that take free text use rest, which is "hello world".
    std::istringstream(line) >> command >> first >> second;
    // Cutting by the command's length works because main hands the line over trimmed; a leading
    // blank would shift the cut.
    const std::string rest = Trimmed(line.substr(command.size()));

    if (command == "controls")
        return {{"controls", ScreenReader::Controls()}};
    if (command == "state")
        return State();
    if (command == "labels")
    {
        const ScreenReader::Labels labels = ScreenReader::VisibleLabels();
        return {{"labels", labels.texts}, {"overflowing", labels.overflowing}, {"overlapping", labels.overlapping}};
    }

    // A shot and the queries above are tested before the end of the game is, so they still answer
    // once it has ended, while the actions below are refused.
    if (command == "shot")
        game.Shot(rest);
    else if (game.HasEnded())
        throw std::runtime_error("the game has ended");
    else if (command == "wait")
        game.Wait(ParseSeconds(first));
    else if (command == "tap")
        game.Tap(first, second.empty() ? 0 : ParseNumber<int>(second));
    else if (command == "hold")
        game.Hold(first, ParseSeconds(second));
    else if (command == "type")
        game.Type(rest);
    else if (command == "back")
        game.Back();
    else
        throw std::invalid_argument("unknown command \"" + command + "\"");
    return Json::object();
}

// Turns a failed command into an answer with ok false, so that one bad line does not end the
// session.
Json Answer(Playtest& game, const std::string& line)
{
    try
    {
        // The ordered JSON type keeps fields as they were added, which puts ok first and the
        // command's own fields after it.
        Json answer{{"ok", true}};
        answer.update(Obey(game, line));
        return answer;
    }
    catch (const std::exception& error)
    {
        return {{"ok", false}, {"error", error.what()}};
    }
}
} // namespace

int main(int count, char** arguments)
{
    // Answered before any game is built, so asking for help starts nothing.
    if (count == 2 && std::string_view(arguments[1]) == "--help")
    {
        std::cout << kHelp;
        return 0;
    }
    try
    {
        // The program's own name is left out, so an even count of arguments remains when each flag
        // has its value.
        Playtest game(ParseOptions({arguments + 1, size_t(count - 1)}));
        for (std::string line; std::getline(std::cin, line);)
        {
            // Blank lines get no answer. Each answer stays on one line and is flushed at once, so
            // a program at the other end of a pipe can wait for it. Bytes that are not valid UTF-8
            // are replaced, because dump would otherwise throw outside Answer and end the run.
            if (!Trimmed(line).empty())
                std::cout << Answer(game, Trimmed(line)).dump(-1, ' ', false, Json::error_handler_t::replace)
                          << std::endl;
        }
        game.Close();
        return 0;
    }
    catch (const std::exception& error)
    {
        // Failures outside a command arrive here, such as bad flags; they go to the log, and the
        // exit code is 1.
        Log::Error(error.what());
        return 1;
    }
}
