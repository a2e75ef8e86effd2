#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/Singleton.h"
#include "sound/AudioClips.h"
#include "sound/MixerPack.h"
#include "sound/SoundIds.h"

namespace Ovlo {

/// Plays the music on two channels that cross-fade, the effects on a small pool, and jingles over
/// both. The scene "CommonTools" brings its sources. Whatever is missing is silence, not an error.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    static constexpr int MAX_SE_AUDIO_SOURCE = 5;

    /// Asking for the music that plays does not restart it.
    void PlayBGM(BGM bgm, float fadeTime);
    /// By the path of a packaged clip or, unless `isLocalRes`, the name of a loaded bundle.
    void PlayBGM(const std::string& bgm, float fadeTime, bool isLocalRes);
    /// When every source is busy, an effect that is not forced is dropped.
    void PlaySE(SE se, float volume = 1, bool forcePlay = true);
    void PlaySE(const std::string& se, float volume, bool forcePlay, bool isLocalRes);
    void PlayJingle(Jingle id, float volume = 1, bool isLoop = false);
    void PlayJingle(const std::string& name, float volume, bool isLoop, bool isLocalRes);

    void StopBGM();
    void StopSE();
    void StopJingle();
    void StopAll();

    /// The player's volumes, from 0 to 1. Setting one stores it at once; jingles follow the
    /// effects.
    float globalBgmVolume() const;
    float globalSeVolume() const;
    void SetBGM(float value);
    void SetSE(float value);
    /// Silences everything, and leaves the player's volumes as they are.
    void Mute(bool flag);

    const MixerGroupPack* MasterMixerGroup() const { return m_AudioMixerPack.Find("Master"); }
    const MixerGroupPack* BgmMixerGroup() const { return m_AudioMixerPack.Find("Bgm"); }
    const MixerGroupPack* SeMixerGroup() const { return m_AudioMixerPack.Find("Se"); }
    const MixerGroupPack* JingleMixerGroup() const { return m_AudioMixerPack.Find("Jingle"); }

    /// Reads every packaged clip now, so that none is read in the middle of play.
    void PreloadLocal();

protected:
    void Initialize() override;
    void OnStarted() override;

private:
    void PlayWithClossFade(AudioClip clip, float fadeTime, int pcmSapmle);
    void PlaySE(AudioClip clip, float volume, bool forcePlay);
    void PlayJingle(AudioClip clip, float volume, bool isLoop);
    AudioClip CurrentMusic() const;
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    MixerPack m_AudioMixerPack;
    std::vector<Ref<AudioSource>> seAudioSources{MAX_SE_AUDIO_SOURCE};
    Ref<AudioSource> bgmChannel1;
    Ref<AudioSource> bgmChannel2;
    /// The music that plays or fades in, and the one that fades out.
    Ref<AudioSource> bgmMainChannel;
    Ref<AudioSource> bgmSubChannel;
    RoutineHandle bgmMainRoutine;
    RoutineHandle bgmSubRoutine;
    Ref<AudioSource> jingleChannel;
    AudioClipData localBgmClip;
    AudioClipData localSeClip;
    AudioClipData localJingleClip;

    OVLO_DESCRIBE(SoundManager, (), m_AudioMixerPack, seAudioSources, bgmChannel1, bgmChannel2,
                  jingleChannel)
};

}  // namespace Ovlo
