#pragma once

#include "engine/audio/AudioSource.h"

namespace Ovlo::ExUtility {

/// False when the source is missing.
bool Play(const Ref<AudioSource>& source, AudioClip clip, float volume);

// `fadeTime` is that of the whole way between silence and full volume; a part takes less.

Routine PlayWithFadeIn(Ref<AudioSource> source, AudioClip clip, float fadeTime);
Routine StopWithFadeOut(Ref<AudioSource> source, float fadeTime);

}  // namespace Ovlo::ExUtility
