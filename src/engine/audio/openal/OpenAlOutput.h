#pragma once

#include <AL/alc.h>

#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Ovlo {

/// Streams every voice through OpenAL: to the sound device, or into memory for whoever listens.
class OpenAlOutput final : public AudioOutput {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// The default device, or silence where there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// Needs no device; time passes only in `Render`.
    static std::unique_ptr<OpenAlOutput> OpenLoopback();

    OpenAlOutput(ALCdevice* device, const int* attributes);
    ~OpenAlOutput() override;

    std::unique_ptr<Voice> Play(AudioClip clip, float gain, bool loops, int firstSample) override;
    void Update() override;
    void SetPaused(bool isPaused) override;

    /// The next samples of a loopback output, in mono.
    std::vector<float> Render(int count);

private:
    class StreamingVoice;

    void Attach(ALCdevice* opened, const int* attributes);
    void Detach();
    void WatchDevice();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<StreamingVoice*> voices;
    double nextAttempt = 0;
};

}  // namespace Ovlo
