#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace Ovlo {

/// Plays one clip, and any number of one-shots over it, into a group of the mixer.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    std::string group = "Master";
    /// Where the next `Play` begins.
    int timeSamples = 0;

    void Play();
    void PlayOneShot(AudioClip shot);
    void Stop();
    bool IsPlaying() const;

protected:
    void OnLateUpdate() override;
    void OnDisabled() override { Stop(); }

private:
    void Start(AudioClip sound, bool loops, int firstSample);
    float Gain() const;

    std::vector<std::unique_ptr<Voice>> voices;

    OVLO_DESCRIBE(AudioSource, (Component), volume, loop, group)
};

}  // namespace Ovlo
