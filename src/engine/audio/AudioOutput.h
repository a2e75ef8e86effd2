#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace Ovlo {

/// One clip being played. Destroying it stops it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual bool IsPlaying() const = 0;
    virtual void SetGain(float gain) = 0;
};

/// Where sound goes.
class AudioOutput : public Service<AudioOutput> {
public:
    virtual ~AudioOutput() = default;

    /// A damaged clip gives a voice that is already over.
    virtual std::unique_ptr<Voice> Play(AudioClip clip, float gain, bool loops,
                                        int firstSample) = 0;
    /// Once a frame: keeps the voices fed.
    virtual void Update() {}
    virtual void SetPaused(bool /*isPaused*/) {}

    /// The configuration changed; the argument says whether it was the device itself.
    Event<bool> onConfigurationChanged;
};

/// A voice that plays nothing, for as long as the clip would play.
std::unique_ptr<Voice> PlaySilently(const AudioClip& clip, bool loops);

/// No device. Voices last as long as their clips would, so the game behaves the same.
class SilentOutput final : public AudioOutput {
public:
    std::unique_ptr<Voice> Play(AudioClip clip, float gain, bool loops, int firstSample) override;
};

}  // namespace Ovlo
