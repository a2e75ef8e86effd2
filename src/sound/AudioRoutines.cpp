/*
 * Starts clips on a source, and fades its volume frame by frame in routines that end once the
 * source is gone.
 */
#include "sound/AudioRoutines.h"

#include "engine/core/Time.h"

namespace Ovlo::ExUtility {

namespace {

float FadeStep(float fadeTime) {
    // A frame of 0.02 s in a fade of 0.5 s moves the volume by 0.04. Without a fade time the step
    // is 1, the whole way at once.
    return fadeTime > 0 ? Time::DeltaTime() / fadeTime : 1;
}

}  // namespace

bool Play(const Ref<AudioSource>& source, AudioClip clip, float volume) {
    if (!source) {
        return false;
    }
    source->clip = std::move(clip);
    source->volume = volume;
    source->Play();
    return true;
}

Routine PlayWithFadeIn(Ref<AudioSource> source, AudioClip clip, float fadeTime) {
    Play(source, clip, 0);
    while (source && source->volume < 1) {
        source->volume = Clamp01(source->volume + FadeStep(fadeTime));
        co_await NextFrame();
    }
}

Routine StopWithFadeOut(Ref<AudioSource> source, float fadeTime) {
    while (source && source->volume > 0) {
        source->volume = Clamp01(source->volume - FadeStep(fadeTime));
        co_await NextFrame();
    }
    // The source may have disappeared during the last wait.
    if (source) {
        source->Stop();
        source->clip = nullptr;
    }
}

}  // namespace Ovlo::ExUtility
