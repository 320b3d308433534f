/*
 * Keeps the options and playing state of one sound and passes changes on to the device under the
 * id that Audio::Start gave. Play always stops the former voice first, so a source never holds
 * two.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace cobalt
{
void AudioSource::SetClip(const std::string& clip)
{
    if (clip != m_Options.clip)
        Stop();
    m_Options.clip = clip;
}

void AudioSource::SetVolume(float volume)
{
    m_Options.volume = volume;
    if (AudioDevice* device = AudioDevice::Current())
        device->SetVolume(m_Voice, AudibleVolume());
}

void AudioSource::SetMuted(bool muted)
{
    m_IsMuted = muted;
    // Sends the unchanged volume again, so that the device gets the new audible one; a muted loop
    // runs on at 0.
    SetVolume(m_Options.volume);
}

void AudioSource::Play()
{
    Stop();
    if (m_Options.clip.empty() || !IsActiveInHierarchy())
        return;

    m_Voice = Audio::Start({.clip = m_Options.clip, .volume = AudibleVolume(), .loop = m_Options.loop});
    // Taken from the clip and not from m_Voice, which is 0 without a device.
    m_IsPlaying = Audio::ClipExists(m_Options.clip);
}

void AudioSource::Stop()
{
    if (AudioDevice* device = AudioDevice::Current())
        device->Stop(m_Voice);
    // Forgets the id, so that later volume changes reach no voice.
    m_Voice = 0;
    m_IsPlaying = false;
}

void AudioSource::OnEnable()
{
    if (m_Options.playOnEnable)
        Play();
}
} // namespace cobalt
