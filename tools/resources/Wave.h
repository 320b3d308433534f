#pragma once

#include "Catalog.h"

namespace cobalt::resources
{
using Words = std::vector<std::string>;

/// Runs a program, with no shell between, and returns its standard output. Throws with its complaint when it fails.
std::string Run(const Words& command);

/// Interleaved samples of a clip on its way through sox.
class Wave
{
public:
    static constexpr int kRate = 44100;

    explicit Wave(int channels, std::string_view rawFloats = {});

    /// What a chain of sox effects that opens with `synth` makes, in mono.
    static Wave Synthesize(const Words& effects);

    void Mix(const Wave& other);

    /// Passes the wave through sox effects, by way of a scratch file.
    void Apply(const Words& effects, const Path& scratch);

    /// Cuts the wave to this length and mixes what rang on past it into the start, so that it loops with no seam.
    void FoldIntoLoop(double seconds);

    /// Drops the inaudible end.
    void TrimSilence();

    /// Scales the wave as far as neither its peak nor its mean power passes its limit, in decibels of full scale.
    void Normalize(double peak, double loudness = 0);

    /// The file's extension chooses the format.
    void Save(const Path& file) const;

private:
    float Peak() const;
    std::string RunSox(const Words& outputAndEffects, const Path& scratch) const;

    int m_Channels;
    std::vector<float> m_Samples;
};
} // namespace cobalt::resources
