/*
 * Streams clips through OpenAL in small decoded buffers, to a device or into memory. The device
 * may still be opening on another thread: Attend waits for it and attaches it, while Update only
 * looks whether it is ready. Update also replaces a lost device and refills the voices, so without
 * regular calls they run dry. Callers own the voices, but each one lists itself in `voices`,
 * through which the output feeds them and releases them before their context goes.
 */
#include "engine/audio/openal/OpenAlOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/error.h>

#include <chrono>
#include <cstdlib>

#include "engine/audio/VorbisStream.h"
#include "engine/core/Time.h"

namespace Ovlo {

namespace {

// Three quarters of a second lie ready, enough to ride out a scene load.
constexpr int BUFFER_SAMPLES = 4096;
// At 44100 samples a second, 8 buffers of 4096 last 0.74 seconds.
constexpr int BUFFER_COUNT = 8;
constexpr double REOPEN_SECONDS = 2;
// Pairs of name and value, closed by a 0. Mono floats are what Render counts on when it sizes its
// buffer.
constexpr int LOOPBACK_ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_MONO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       OpenAlOutput::LOOPBACK_RATE,
                                       0};

void Ignore(const char*, int, const char*, int, const char*, ...) {}

/// A machine without sound is no error, but the sound libraries would print a page about it.
/// Before the first device, and before any thread that might read the environment.
void Hush() {
    // The last argument leaves a value that is already set in the environment as it is.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    snd_lib_error_set_handler(&Ignore);
}

/// Every desktop we play on has pipewire, pulse or alsa. The sound library tries jack first, which
/// without a jack server finds none yet keeps its library, and a database library that comes with
/// it, mapped for the rest of the game (2 MiB). The trailing comma keeps every other backend, in
/// the library's own order; a player's own choice of drivers stands.
void SkipJack() {
    setenv("ALSOFT_DRIVERS", "-jack,", false);
}

OpenAlOutput::Device OpenDefault() {
    return OpenAlOutput::Device(alcOpenDevice(nullptr));
}

}  // namespace

class OpenAlOutput::StreamingVoice final : public Voice {
public:
    StreamingVoice(OpenAlOutput& output, AudioClip clip, float gain, bool loops, int firstSample)
        : output(output), stream(std::move(clip)), loops(loops) {
        output.voices.push_back(this);
        alGenSources(1, &source);
        alGenBuffers(BUFFER_COUNT, buffers);
        spare.assign(std::begin(buffers), std::end(buffers));
        SetGain(gain);
        if (firstSample > 0) {
            // Has to come before Feed, which decodes and queues the first buffers from wherever
            // the stream stands.
            stream.Seek(firstSample);
        }
        // Fills the queue and starts the source at once, without waiting for the next Update.
        Feed();
    }

    ~StreamingVoice() override { Release(); }

    /// Ends the voice for good, as when its device goes.
    void Release() {
        // May run twice, once from Detach and again from the destructor; the zeroed source makes
        // the second call skip this. The source goes first because OpenAL will not delete buffers
        // that are still queued on one.
        if (source != 0) {
            alDeleteSources(1, &source);
            alDeleteBuffers(BUFFER_COUNT, buffers);
            source = 0;
        }
        isDrained = true;
        std::erase(output.voices, this);
    }

    // While there is more to decode the voice counts as playing, even if its source ran dry for a
    // moment. After that it lasts until the queued buffers have sounded.
    bool IsPlaying() const override { return !isDrained || Query(AL_SOURCE_STATE) == AL_PLAYING; }
    void SetGain(float gain) override { alSourcef(source, AL_GAIN, gain); }

    void Feed() {
        // Takes back the buffers that have been heard, so that the loop below can fill them again.
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
        }
        const ALenum format = stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        bool hasQueued = false;
        while (!spare.empty() && !isDrained) {
            const std::vector<std::int16_t> samples = stream.Read(BUFFER_SAMPLES, loops);
            // Only an empty read marks the end; a short last piece is still queued.
            isDrained = samples.empty();
            if (!isDrained) {
                alBufferData(spare.back(), format, samples.data(), ALsizei(samples.size() * 2),
                             stream.SampleRate());
                alSourceQueueBuffers(source, 1, &spare.back());
                spare.pop_back();
                hasQueued = true;
            }
        }
        // OpenAL stops a source whose queue has run out, so this both starts a new voice and
        // revives one that was fed too late. With nothing newly queued, a finished source is left
        // stopped.
        if (hasQueued && Query(AL_SOURCE_STATE) != AL_PLAYING) {
            alSourcePlay(source);
        }
    }

private:
    int Query(ALenum what) const {
        int answer = 0;
        alGetSourcei(source, what, &answer);
        return answer;
    }

    OpenAlOutput& output;
    VorbisStream stream;
    bool loops;
    bool isDrained = false;
    ALuint source = 0;
    ALuint buffers[BUFFER_COUNT] = {};
    std::vector<ALuint> spare;
};

std::unique_ptr<AudioOutput> OpenAlOutput::OpenDevice() {
    Hush();
    SkipJack();
    return std::make_unique<OpenAlOutput>(std::async(std::launch::async, &OpenDefault), nullptr);
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(std::shared_future<void> opened) {
    setenv("ALSOFT_DRIVERS", "null", false);
    const auto open = [] { return Device(alcLoopbackOpenDeviceSOFT(nullptr)); };
    if (!opened.valid()) {
        return std::make_unique<OpenAlOutput>(open(), LOOPBACK_ATTRIBUTES);
    }
    return std::make_unique<OpenAlOutput>(std::async(std::launch::async,
                                                     [opened, open] {
                                                         // The wait takes place on the new thread, so the
                                                         // caller is not held up. The lambda keeps its own
                                                         // copy of the shared future.
                                                         opened.wait();
                                                         return open();
                                                     }),
                                          LOOPBACK_ATTRIBUTES);
}

OpenAlOutput::OpenAlOutput(Device device, const int* attributes) {
    Attach(std::move(device), attributes);
}

OpenAlOutput::OpenAlOutput(std::future<Device> opening, const int* attributes)
    : opening(std::move(opening)), openingAttributes(attributes) {}

OpenAlOutput::~OpenAlOutput() {
    Attend();
    Detach();
}

void OpenAlOutput::Attend() {
    if (opening.valid()) {
        // Blocks until the device is open. Taking the result leaves the future invalid, so the
        // device is attached once and later calls return straight away.
        Attach(opening.get(), openingAttributes);
    }
}

// Replacing a device closes the old one, whose context must be gone by then; hence Detach comes
// first. A null device leaves the output without a context, and Play then turns to silent voices.
void OpenAlOutput::Attach(Device opened, const int* attributes) {
    device = std::move(opened);
    if (device) {
        context.reset(alcCreateContext(device.get(), attributes));
        alcMakeContextCurrent(context.get());
    }
}

void OpenAlOutput::Detach() {
    // Release takes the voice off the list, which is what ends this loop. It has to run while the
    // context is still current, since sources are deleted through it.
    while (!voices.empty()) {
        voices.back()->Release();
    }
    alcMakeContextCurrent(nullptr);
    context.reset();
    device.reset();
}

std::unique_ptr<Voice> OpenAlOutput::Play(AudioClip clip, float gain, bool loops, int firstSample) {
    Attend();
    if (!device) {
        return PlaySilently(clip, loops);
    }
    return std::make_unique<StreamingVoice>(*this, std::move(clip), gain, loops, firstSample);
}

void OpenAlOutput::Update() {
    // A wait of zero seconds only polls, so a frame never stalls on a device that is slow to open.
    const bool isOpening =
        opening.valid() && opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (isOpening) {
        return;
    }
    Attend();
    if (!device) {
        return;
    }
    WatchDevice();
    for (StreamingVoice* voice : voices) {
        voice->Feed();
    }
}

void OpenAlOutput::WatchDevice() {
    // Starts at 1 so that a query that writes nothing counts as connected.
    int isConnected = 1;
    alcGetIntegerv(device.get(), ALC_CONNECTED, 1, &isConnected);
    if (isConnected || Time::RealtimeSinceStartup() < nextAttempt) {
        return;
    }
    // Set before the attempt, so failures are spaced too: after one at 10 seconds, the next comes
    // at 12 or later.
    nextAttempt = Time::RealtimeSinceStartup() + REOPEN_SECONDS;
    // The old device is let go only once another has opened. Detach ends its voices for good, so
    // whoever listens to the event has to start their sounds anew.
    if (Device replacement = OpenDefault()) {
        Detach();
        Attach(std::move(replacement), nullptr);
        onConfigurationChanged.Invoke(true);
    }
}

void OpenAlOutput::SetPaused(bool isPaused) {
    Attend();
    if (!device) {
        return;
    }
    isPaused ? alcDevicePauseSOFT(device.get()) : alcDeviceResumeSOFT(device.get());
}

std::vector<float> OpenAlOutput::Render(int count) {
    Attend();
    std::vector<float> samples(count);
    // Advances the loopback device by `count` samples; in mono that is exactly one float each.
    alcRenderSamplesSOFT(device.get(), samples.data(), count);
    return samples;
}

}  // namespace Ovlo
