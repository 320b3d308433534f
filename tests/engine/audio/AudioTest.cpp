/*
 * Plays clips with and without a working audio driver and checks what is announced to an observer
 * and how many voices sound. Each test opens its own device through a driver chosen by name, so no
 * sound card is needed. The voice count shows when a sound starts, is replaced or is cut off by a
 * limit.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace cobalt
{
namespace
{
// SDL reads the variable when its audio starts, so it has to be set before the device is built.
AudioDevice OpenWithDriver(const char* driver)
{
    setenv("SDL_AUDIODRIVER", driver, 1);
    return AudioDevice();
}

TEST(Audio, WithNoSoundCardTheGameStillPlaysItsClips)
{
    const AudioDevice device = OpenWithDriver("no such driver");
    Scene scene;
    std::vector<std::string> played;
    Audio::Observe(
        [&](const Playback& playback) { played.push_back(fmt::format("{} {}", playback.clip, playback.volume)); });

    Audio::PlayOneShot("ui_click", 0.25f);
    auto& source = scene.Root().AddChild("Effect").Add<AudioSource>(
        AudioSource::Options{.clip = "meteo", .volume = 0.5f, .playOnEnable = true});
    source.SetMuted(true);
    // Showing the node again replays its clip, now at volume 0: muting silences a playback but
    // does not suppress it.
    source.GetNode().Restart();

    EXPECT_EQ(AudioDevice::Current(), nullptr);
    EXPECT_THAT(played, testing::ElementsAre("ui_click 0.25", "meteo 0.5", "meteo 0"));
}

TEST(Audio, ASourcePlaysOnUntilItsClipChangesOrItIsHidden)
{
    const AudioDevice device = OpenWithDriver("dummy");
    Scene scene;
    for (const char* clip : {"Scary Theme #1", "ambi_dark"})
    {
        auto& source = scene.Root().AddChild("Loop").Add<AudioSource>(AudioSource::Options{.clip = clip, .loop = true});
        source.Play();
        // Setting the clip that is already playing must neither stop it nor add a second voice.
        source.SetClip(clip);
        EXPECT_EQ(device.VoiceCount(), 1) << clip;

        source.SetClip("no such clip");
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(device.VoiceCount(), 0) << clip;

        source.SetClip(clip);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        // Hiding the source frees its voice, which the count of 1 in the next pass relies on.
        source.SetActive(false);
        EXPECT_EQ(device.VoiceCount(), 0) << clip;
    }
}

TEST(Audio, AFloodOfHitsIsCappedAndNeverCutsOffALoop)
{
    const AudioDevice device = OpenWithDriver("dummy");
    Scene scene;
    // Long clips, slowed down, so that none ends by itself during the test.
    const auto flood = [&](const char* clip, int frames) {
        for (int frame = 0; frame < frames; ++frame)
        {
            for (int hit = 0; hit < 60; ++hit)
                Audio::PlayOneShot(clip, 0.3f, 0.25f);
            scene.Step(0.1f);
        }
    };
    flood("ambi_hall", 1);
    // Sixty hits of one clip within a frame share a single voice, and over several frames a clip
    // gets at most 3.
    EXPECT_EQ(device.VoiceCount(), 1);
    flood("ambi_hall", 10);
    EXPECT_EQ(device.VoiceCount(), 3);

    auto& loop = scene.Root().Add<AudioSource>(AudioSource::Options{.clip = "ui_click", .loop = true});
    loop.Play();
    for (const char* clip : {"ambi_dark", "ambi_rain2", "rainday", "ambi_hall", "supernova"})
        flood(clip, 3);
    // Five clips with 3 voices each and the loop would make 16, but the device stops at 12.
    // Stopping the loop lowers the count, so it was still among them.
    EXPECT_EQ(device.VoiceCount(), 12);
    loop.Stop();
    EXPECT_EQ(device.VoiceCount(), 11);
}
} // namespace
} // namespace cobalt
