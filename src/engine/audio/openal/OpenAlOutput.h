#pragma once

#include <AL/alc.h>

#include <future>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Ovlo {

/// Streams every voice through OpenAL: to the sound device, or into memory for whoever listens.
class OpenAlOutput final : public AudioOutput {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    struct CloseDevice {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    using Device = std::unique_ptr<ALCdevice, CloseDevice>;

    /// The default device, or silence where there is none. It opens on a thread of its own, since
    /// trying each kind of sound system takes longer than the title should wait; sound waits for
    /// it.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// Needs no device; time passes only in `Render`. Given `opened`, it opens once that is ready.
    static std::unique_ptr<OpenAlOutput> OpenLoopback(std::shared_future<void> opened = {});

    OpenAlOutput(Device device, const int* attributes);
    /// Attaches the device once it is open: at the first voice, or the first frame after.
    OpenAlOutput(std::future<Device> opening, const int* attributes);
    ~OpenAlOutput() override;

    std::unique_ptr<Voice> Play(AudioClip clip, float gain, bool loops, int firstSample) override;
    void Update() override;
    void SetPaused(bool isPaused) override;

    /// The next samples of a loopback output, in mono.
    std::vector<float> Render(int count);

private:
    class StreamingVoice;

    struct DestroyContext {
        void operator()(ALCcontext* context) const { alcDestroyContext(context); }
    };

    /// Waits for the device that is opening, if any.
    void Attend();
    void Attach(Device opened, const int* attributes);
    void Detach();
    void WatchDevice();

    // The context goes before its device.
    Device device;
    std::unique_ptr<ALCcontext, DestroyContext> context;
    std::future<Device> opening;
    const int* openingAttributes = nullptr;
    std::vector<StreamingVoice*> voices;
    double nextAttempt = 0;
};

}  // namespace Ovlo
