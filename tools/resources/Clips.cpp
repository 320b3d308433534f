/*
 * Turns tunes in ABC notation and text recipes for sounds into products. Reading only parses: the
 * make functions keep copies of what they need, so they can run later and on other threads. A tune
 * goes through abc2midi and fluidsynth to raw samples, which are folded to the loop length
 * computed from the same MIDI file. A sound is mixed from its synthesized layers, given its
 * effects, then looped or trimmed. Both are normalized last, so that the level applies to what is
 * saved.
 */
#include "Clips.h"

#include "Wave.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

namespace cobalt::resources
{
namespace
{
// Decibels of full scale.
// The tunes play at full volume: this mean level is about -16 LUFS, what players expect of a game's music.
constexpr double kMusicPeak = -1;
constexpr double kMusicLoudness = -18;
constexpr double kDefaultSoundPeak = -6;

/// The length of a MIDI file of one tempo, to the nearest beat.
double MidiSeconds(const std::string& midi)
{
    constexpr size_t kDivisionOffset = 12, kChunkHeader = 8;
    constexpr unsigned kMeta = 0xFF, kSetTempo = 0x51, kSystem = 0xF0, kProgram = 0xC0, kPitchBend = 0xE0;

    size_t at = kDivisionOffset;
    // Reads a big-endian number and moves on. A file that ends too early makes at() throw.
    const auto fixed = [&](int bytes) {
        unsigned value = 0;
        while (bytes-- > 0)
            value = value << 8 | static_cast<unsigned char>(midi.at(at++));
        return value;
    };
    // Each byte holds seven bits, and its top bit says that another follows: 0x83 0x60 gives 3 *
    // 128 + 96 = 480.
    const auto variable = [&] {
        unsigned value = 0, byte = 0;
        do
        {
            byte = fixed(1);
            value = value << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return value;
    };

    const double ticksPerBeat = fixed(2);
    // MIDI's default of 120 beats a minute, which holds until a tempo event replaces it.
    double beatSeconds = 0.5;
    unsigned longest = 0;
    while (at + kChunkHeader <= midi.size())
    {
        at += kChunkHeader / 2;
        const size_t length = fixed(4), end = at + length;
        // Event times are relative to the previous event of the same track, so the count restarts
        // with each chunk, while the longest track decides the length.
        for (unsigned tick = 0; at < end;)
        {
            tick += variable();
            longest = std::max(longest, tick);
            // An event must bring its own status byte here, since no running status is kept.
            const unsigned status = fixed(1);
            // For a meta event this also consumes the type byte, so it has to come before the size
            // is read.
            const bool setsTempo = status == kMeta && fixed(1) == kSetTempo;
            // Meta and system events state their size. Program changes and channel pressure have
            // one data byte, other channel messages two.
            const unsigned size = status >= kSystem ? variable() : status >= kProgram && status < kPitchBend ? 1 : 2;
            if (setsTempo)
                beatSeconds = fixed(3) / 1e6;
            else
                at += size;
        }
    }
    // With 480 ticks per beat, 15350 ticks are 31.98 beats. They round to 32, which last 16
    // seconds at 0.5 seconds per beat.
    return std::round(longest / ticksPerBeat) * beatSeconds;
}

void MakeTune(const Path& abc, const Path& file)
{
    // Both names derive from the target, so tunes made at the same time do not share them. No
    // product claims these files, so Catalog::Build removes them in its sweep.
    const std::string midi = file.string() + ".mid", raw = file.string() + ".raw";

    // abc2midi reports a wrong note or bar and still succeeds.
    std::istringstream report(Run({"abc2midi", abc, "-o", midi}));
    for (std::string line; std::getline(report, line);)
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw std::runtime_error(line);

    Run({"fluidsynth", "-niq", "--chorus=0", "-g", "0.4", "-r", std::to_string(Wave::kRate), "-o",
         "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7", "-T", "raw", "-O", "float", "-F", raw,
         COBALT_SOUND_FONT, midi});
    Wave wave(2, ReadFile(raw));
    wave.FoldIntoLoop(MidiSeconds(ReadFile(midi)));
    wave.Normalize(kMusicPeak, kMusicLoudness);
    wave.Save(file);
}

struct Recipe
{
    // The name of the clip, from its line in brackets.
    std::string name;
    // The accepted lines, which become the product's recipe. Comments and blank lines are not in
    // it, so editing them rebuilds nothing.
    std::string text;
    std::vector<Words> layers;
    Words mixEffects;
    double peak = kDefaultSoundPeak;
    // Zero means a sound that plays once.
    double loopSeconds = 0;

    // Takes the words of one line, at least one. Further synth and mix lines add up, while a later
    // peak or loop replaces the earlier value.
    void Read(const Words& words)
    {
        const std::string& keyword = words.front();
        if (keyword == "synth")
            layers.push_back(words);
        else if (keyword == "mix")
            mixEffects.insert(mixEffects.end(), words.begin() + 1, words.end());
        else if ((keyword != "peak" && keyword != "loop") || words.size() != 2 ||
                 !(std::istringstream(words[1]) >> (keyword == "peak" ? peak : loopSeconds)))
            throw std::runtime_error("expected synth, mix, peak DECIBELS or loop SECONDS");
    }

    void Make(const Path& file) const
    {
        Wave wave(1);
        for (const Words& layer : layers)
            wave.Mix(Wave::Synthesize(layer));
        if (!mixEffects.empty())
            wave.Apply(mixEffects, file.string() + ".raw");
        // Trimming would change the length that a loop has to keep.
        if (loopSeconds > 0)
            wave.FoldIntoLoop(loopSeconds);
        else
            wave.TrimSilence();
        wave.Normalize(peak);
        wave.Save(file);
    }
};
} // namespace

std::vector<Product> ReadTune(const Path& file)
{
    const std::string text = ReadFile(file);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // Looking from position 2 is fine for a shorter line too, as the search then returns npos.
        // "T: Night Walk" gives 3, and an empty title is passed over for a later one.
        const size_t title = line.find_first_not_of(' ', 2);
        if (line.starts_with("T:") && title != line.npos)
            return {{.name = line.substr(title),
                     .source = file,
                     .extension = ".ogg",
                     .recipe = text,
                     .make = [file](const Path& clip) { MakeTune(file, clip); }}};
    }
    throw std::runtime_error("the tune has no T: line");
}

std::vector<Product> ReadSounds(const Path& file)
{
    std::vector<Recipe> recipes;
    std::istringstream lines(ReadFile(file));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
    {
        std::istringstream stream(line);
        const Words words(std::istream_iterator<std::string>(stream), {});
        if (words.empty() || words.front().starts_with('#'))
            continue;
        // The brackets must be the first and last characters of the line, but the name between
        // them may contain spaces.
        if (line.starts_with('[') && line.ends_with(']'))
        {
            recipes.push_back({.name = line.substr(1, line.size() - 2)});
            continue;
        }
        try
        {
            if (recipes.empty())
                throw std::runtime_error("expected [clip name]");
            recipes.back().Read(words);
            recipes.back().text += line + '\n';
        }
        catch (const std::exception& error)
        {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }

    std::vector<Product> products;
    for (const Recipe& recipe : recipes)
        products.push_back({.name = recipe.name,
                            .source = file,
                            .extension = ".wav",
                            .recipe = recipe.text,
                            .make = [recipe](const Path& clip) { recipe.Make(clip); }});
    return products;
}
} // namespace cobalt::resources
