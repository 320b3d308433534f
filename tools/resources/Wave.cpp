/*
 * Keeps clips as interleaved 32-bit floats and leaves synthesis, effects and file formats to the
 * sox program. Samples come back from sox as bare floats on its standard output and go to it
 * through a scratch file, which Apply and Save both write by way of RunSox. Mixing, folding,
 * trimming and scaling work on the samples in memory. A program that cannot start or that fails
 * ends in an exception from Run.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

#include <gio/gio.h>

namespace cobalt::resources
{
namespace
{
/// Decibels below the peak at which a tail counts as over.
constexpr double kSilence = -54;
/// The peak at which a wave enters effects, which leaves them room to boost it.
constexpr double kHeadroom = -18;

// Twenty decibels are a factor of ten: 0 gives 1, -20 gives 0.1 and -54 about 0.002.
double Amplitude(double decibels)
{
    return std::pow(10, decibels / 20);
}

Words operator+(Words first, const Words& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Repeatable, so that noise is the same in every build.
const Words kSox{"sox", "-R", "-V1"};

// Raw floats have no header, so sox must be told this on either side. The options count for the
// file named right after them.
Words RawFormat(int channels)
{
    return {"-t", "f32", "-r", std::to_string(Wave::kRate), "-c", std::to_string(channels)};
}
} // namespace

std::string Run(const Words& command)
{
    // The pointers borrow from `command`, and the null ends the list.
    std::vector<const char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(word.c_str());
    arguments.push_back(nullptr);

    g_autoptr(GError) error = nullptr;
    g_autoptr(GBytes) output = nullptr;
    g_autoptr(GBytes) complaint = nullptr;
    // Without INHERIT_FDS GLib forks, which is slow in a process that holds whole tunes.
    const auto flags = static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_INHERIT_FDS | G_SUBPROCESS_FLAGS_STDOUT_PIPE |
                                                     G_SUBPROCESS_FLAGS_STDERR_PIPE);
    g_autoptr(GSubprocess) process = g_subprocess_newv(arguments.data(), flags, &error);
    // Drains both pipes while it waits, so a full pipe cannot stall the program. A bad exit status
    // is no error here and is checked below.
    if (!process || !g_subprocess_communicate(process, nullptr, nullptr, &output, &complaint, &error))
        throw std::runtime_error(error->message);

    const auto text = [](GBytes* bytes) {
        const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, nullptr));
        return std::string(data, data + g_bytes_get_size(bytes));
    };
    if (!g_subprocess_get_successful(process))
    {
        // The complaint goes first, so that its first line is the one reported; the output stands
        // in when there is none.
        const std::string lines = text(complaint) + text(output);
        throw std::runtime_error(command.front() + " failed: " + lines.substr(0, lines.find('\n')));
    }
    return text(output);
}

Wave::Wave(int channels, std::string_view rawFloats) : m_Channels(channels), m_Samples(rawFloats.size() / sizeof(float))
{
    // Copied as bytes, because a string need not be aligned for floats.
    std::copy_n(rawFloats.data(), m_Samples.size() * sizeof(float), reinterpret_cast<char*>(m_Samples.data()));
}

Wave Wave::Synthesize(const Words& effects)
{
    return Wave(1, Run(kSox + Words{"-r", std::to_string(kRate), "-n"} + RawFormat(1) + Words{"-"} + effects));
}

// Adds index by index, so both waves need the same channel count. Sums may pass 1.
void Wave::Mix(const Wave& other)
{
    m_Samples.resize(std::max(m_Samples.size(), other.m_Samples.size()));
    for (size_t i = 0; i < other.m_Samples.size(); ++i)
        m_Samples[i] += other.m_Samples[i];
}

void Wave::Apply(const Words& effects, const Path& scratch)
{
    Normalize(kHeadroom);
    *this = Wave(m_Channels, RunSox(RawFormat(m_Channels) + Words{"-"} + effects, scratch));
}

void Wave::FoldIntoLoop(double seconds)
{
    // Rounds to whole frames before it counts channels: half a second of stereo is 22050 frames,
    // or 44100 samples.
    const size_t length = static_cast<size_t>(std::llround(seconds * kRate)) * m_Channels;
    if (length == 0)
        throw std::runtime_error("the loop has no length");
    // A tail longer than the loop wraps round repeatedly, and each sample stays in its channel.
    for (size_t i = length; i < m_Samples.size(); ++i)
        m_Samples[i % length] += m_Samples[i];
    m_Samples.resize(length);
}

void Wave::TrimSilence()
{
    // Relative to the peak, so quiet clips keep their tails too.
    const double threshold = Peak() * Amplitude(kSilence);
    while (!m_Samples.empty() && std::abs(m_Samples.back()) < threshold)
        m_Samples.pop_back();
}

void Wave::Normalize(double peak, double loudness)
{
    // Also catches an empty wave, and so guards both divisions below.
    if (Peak() == 0)
        throw std::runtime_error("it is silent");
    const double energy = std::inner_product(m_Samples.begin(), m_Samples.end(), m_Samples.begin(), 0.0);
    // The stricter limit wins: with a peak of 0.5 and a mean of 0.1, limits of 0 and -20 dB allow
    // gains of 2 and 1, so the gain is 1.
    const double gain = std::min(Amplitude(peak) / Peak(), Amplitude(loudness) / std::sqrt(energy / m_Samples.size()));
    for (float& sample : m_Samples)
        sample *= static_cast<float>(gain);
}

void Wave::Save(const Path& file) const
{
    RunSox(file.extension() == ".wav" ? Words{"-b", "16", file} : Words{file}, file.string() + ".raw");
}

float Wave::Peak() const
{
    float peak = 0;
    for (const float sample : m_Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

std::string Wave::RunSox(const Words& outputAndEffects, const Path& scratch) const
{
    const std::string_view bytes(reinterpret_cast<const char*>(m_Samples.data()), m_Samples.size() * sizeof(float));
    // Flushed within the test, so that a failed write shows before sox reads the file.
    if (!(std::ofstream(scratch, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + scratch.string());
    return Run(kSox + RawFormat(m_Channels) + Words{scratch} + outputAndEffects);
}
} // namespace cobalt::resources
