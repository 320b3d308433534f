/*
 * Passes each request to start a clip first to the current scene's observer, if it has one, and
 * then to the open device, if there is one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Clips.h"
#include "engine/scene/Scene.h"

namespace cobalt::Audio
{
namespace
{
struct Observation : SceneService
{
    std::function<void(const Playback&)> observer;
};
} // namespace

bool ClipExists(const std::string& clip)
{
    return FindClip(clip) != nullptr;
}

void PlayOneShot(const std::string& clip, float volume, float pitch)
{
    Start({.clip = clip, .volume = volume, .pitch = pitch});
}

void Observe(std::function<void(const Playback&)> observer)
{
    // The scene's service holds a single observer, so a new one replaces the last.
    Scene::Current().Service<Observation>().observer = std::move(observer);
}

VoiceId Start(const Playback& playback)
{
    if (const auto& observer = Scene::Current().Service<Observation>().observer)
        observer(playback);

    AudioDevice* device = AudioDevice::Current();
    return device ? device->Play(playback) : 0;
}
} // namespace cobalt::Audio
