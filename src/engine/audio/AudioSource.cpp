/*
 * Starts voices on the audio output and owns them in one list. The clip and its one-shots share
 * that list, so Stop, and with it Play, cuts off both. Each late update drops the finished voices
 * and passes the current gain to the others.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<AudioSource> registered;

void AudioSource::Play() {
    Stop();
    // The exchange uses the position up: the next Play starts from 0 unless it is set again.
    Start(clip, loop, std::exchange(timeSamples, 0));
}

void AudioSource::PlayOneShot(AudioClip shot) {
    Start(std::move(shot), false, 0);
}

void AudioSource::Stop() {
    voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, &Voice::IsPlaying);
}

void AudioSource::OnLateUpdate() {
    std::erase_if(voices, [](const auto& voice) { return !voice->IsPlaying(); });
    for (const auto& voice : voices) {
        voice->SetGain(Gain());
    }
}

void AudioSource::Start(AudioClip sound, bool loops, int firstSample) {
    if (sound && IsActiveAndEnabled()) {
        voices.push_back(AudioOutput::Get().Play(std::move(sound), Gain(), loops, firstSample));
    }
}

float AudioSource::Gain() const {
    return Clamp01(volume) * AudioMixer::Get().Gain(group);
}

}  // namespace Ovlo
