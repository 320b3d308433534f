#pragma once

#include <functional>
#include <string>

namespace cobalt
{
/// A request to play a clip of `resources/music` or `resources/sounds`.
struct Playback
{
    std::string clip;
    /// From 0 to 1.
    float volume = 1;
    /// 2 is an octave higher and twice as fast. Music keeps its own pitch.
    float pitch = 1;
    bool loop = false;
};

/// Sounds are heard only while an AudioDevice is open; the game behaves the same without one.
namespace Audio
{
bool ClipExists(const std::string& clip);

/// Plays a clip once. A name that no clip bears plays nothing.
void PlayOneShot(const std::string& clip, float volume = 1, float pitch = 1);

/// Tells the observer of every one-shot and source that starts in the current scene, heard or not. A name that no clip
/// bears is reported too, which is how a test finds one.
void Observe(std::function<void(const Playback&)> observer);

/// Names a playing clip. It means nothing once the clip has ended, and 0 never names one.
using VoiceId = unsigned long long;

/// For AudioSource: starts a clip that can be changed and stopped afterwards.
VoiceId Start(const Playback& playback);
} // namespace Audio
} // namespace cobalt
