/*
 * Supplies voices that make no sound and only keep time, so that a caller can ask whether a clip
 * is over without a device.
 */
#include "engine/audio/AudioOutput.h"

#include <limits>

#include "engine/audio/VorbisStream.h"
#include "engine/core/Time.h"

namespace Ovlo {

namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(double seconds) : end(Time::RealtimeSinceStartup() + seconds) {}

    bool IsPlaying() const override { return Time::RealtimeSinceStartup() < end; }
    void SetGain(float) override {}

private:
    double end;
};

}  // namespace

std::unique_ptr<Voice> PlaySilently(const AudioClip& clip, bool loops) {
    const double forever = std::numeric_limits<double>::infinity();
    // A loop ends at infinity, so only destroying it stops it. A clip that cannot be decoded lasts
    // 0 seconds and is over at once.
    return std::make_unique<SilentVoice>(loops ? forever : VorbisStream(clip).Seconds());
}

std::unique_ptr<Voice> SilentOutput::Play(AudioClip clip, float, bool loops, int) {
    return PlaySilently(clip, loops);
}

}  // namespace Ovlo
