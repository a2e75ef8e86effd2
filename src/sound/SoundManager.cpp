/*
 * Plays music on two channels that swap roles at each change, effects on a pool of sources, and
 * jingles on a channel of their own. A request by enumeration value becomes a path through an id
 * table, then a clip through the loader, and ends in a private method that drives the source. The
 * player's volumes take another way, to the preferences and the mixer groups, so fades and the
 * volumes of single sounds leave them alone. `Initialize` has to come first, since it assigns the
 * two music roles and loads the tables.
 */
#include "sound/SoundManager.h"

#include "engine/bundles/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/scene/ComponentType.h"
#include "foundation/ExUtility.h"
#include "sound/AudioRoutines.h"

namespace Ovlo {

namespace {

const RegisterComponents<SoundManager> registered;

constexpr std::string_view BGM_KEY = "BGM";
constexpr std::string_view SE_KEY = "SE";
constexpr std::string_view BGM_LOCAL_FILE_LIST_PATH = "sound/localBgmAudioFiles";
constexpr std::string_view SE_LOCAL_FILE_LIST_PATH = "sound/localSeAudioFiles";
constexpr std::string_view JINGLE_LOCAL_FILE_LIST_PATH = "sound/localJingleAudioFiles";
constexpr float RESTART_FADE_TIME = 0.5f;

AudioClipData LoadLocalFileList(std::string_view path) {
    const DataAsset table = Resources::Load<DataAsset>(path);
    // Without the table every id leads to an empty path, and so to no sound.
    return table ? FromValue<AudioClipData>(*table) : AudioClipData();
}

AudioClip LoadClip(const std::string& name, bool isLocalRes) {
    return QivaAudioResourcesLoader::Instance()->LoadOrCacheAudioClip(name, isLocalRes);
}

void StopAudioSource(const Ref<AudioSource>& source) {
    if (source) {
        source->volume = 0;
        source->Stop();
        // `CurrentMusic` reads the clip, so clearing it lets the same music be asked for again
        // after a stop.
        source->clip = nullptr;
    }
}

void StoreVolume(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Save();
}

void ApplyVolume(const MixerGroupPack* group, float value) {
    if (group) {
        group->MasterVolume(value);
    }
}

}  // namespace

void SoundManager::Initialize() {
    PersistentSingleton::Initialize();
    bgmMainChannel = bgmChannel1;
    bgmSubChannel = bgmChannel2;
    localBgmClip = LoadLocalFileList(BGM_LOCAL_FILE_LIST_PATH);
    localSeClip = LoadLocalFileList(SE_LOCAL_FILE_LIST_PATH);
    localJingleClip = LoadLocalFileList(JINGLE_LOCAL_FILE_LIST_PATH);
    AudioOutput::Get().onConfigurationChanged.Subscribe(
        this, [this](bool deviceWasChanged) { OnAudioConfigurationChanged(deviceWasChanged); });
}

void SoundManager::OnStarted() {
    // Sends the stored volumes to the mixer. On a first start this also stores the default of 1.
    SetBGM(globalBgmVolume());
    SetSE(globalSeVolume());
}

void SoundManager::PlayBGM(BGM bgm, float fadeTime) {
    PlayBGM(localBgmClip.FindPath(int(bgm)), fadeTime, true);
}

void SoundManager::PlayBGM(const std::string& bgm, float fadeTime, bool isLocalRes) {
    // When no clip is found, the music that is playing goes on.
    if (const AudioClip clip = LoadClip(bgm, isLocalRes); clip && clip != CurrentMusic()) {
        PlayWithClossFade(clip, fadeTime, 0);
    }
}

void SoundManager::PlayWithClossFade(AudioClip clip, float fadeTime, int pcmSapmle) {
    if (!bgmMainChannel || !bgmSubChannel) {
        return;
    }
    // Both old fades must end before the channels swap, or two routines would pull at one source's
    // volume.
    ExUtility::StopRoutine(bgmMainRoutine);
    if (clip == CurrentMusic()) {
        // A restart of the same clip silences the old channel outright, so the piece is not heard
        // twice, out of step with itself.
        StopAudioSource(bgmMainChannel);
    }
    ExUtility::StopRoutine(bgmSubRoutine);
    // Suppose A fades out while B fades in, and C is requested. A is cut off here, B becomes the
    // sub channel and fades out from the volume it has reached, and C fades in on A's old channel.
    StopAudioSource(bgmSubChannel);
    ExUtility::Swap(bgmMainChannel, bgmSubChannel);
    bgmMainChannel->timeSamples = pcmSapmle;
    bgmSubRoutine = StartRoutine(ExUtility::StopWithFadeOut(bgmSubChannel, fadeTime));
    bgmMainRoutine = StartRoutine(ExUtility::PlayWithFadeIn(bgmMainChannel, clip, fadeTime));
}

void SoundManager::PlaySE(SE se, float volume, bool forcePlay) {
    PlaySE(localSeClip.FindPath(int(se)), volume, forcePlay, true);
}

void SoundManager::PlaySE(const std::string& se, float volume, bool forcePlay, bool isLocalRes) {
    if (const AudioClip clip = LoadClip(se, isLocalRes); clip && clip != CurrentMusic()) {
        PlaySE(clip, volume, forcePlay);
    }
}

void SoundManager::PlaySE(AudioClip clip, float volume, bool forcePlay) {
    auto source = std::ranges::find_if(
        seAudioSources, [](const Ref<AudioSource>& each) { return each && !each->IsPlaying(); });
    // With every source busy, a forced effect goes to the first one. In an empty pool `begin()`
    // equals `end()`, so the check below still holds.
    if (source == seAudioSources.end() && forcePlay) {
        source = seAudioSources.begin();
    }
    if (source != seAudioSources.end() && *source) {
        (*source)->volume = volume;
        (*source)->PlayOneShot(std::move(clip));
    }
}

void SoundManager::PlayJingle(Jingle id, float volume, bool isLoop) {
    PlayJingle(localJingleClip.FindPath(int(id)), volume, isLoop, true);
}

void SoundManager::PlayJingle(const std::string& name, float volume, bool isLoop, bool isLocalRes) {
    if (const AudioClip clip = LoadClip(name, isLocalRes)) {
        PlayJingle(clip, volume, isLoop);
    }
}

void SoundManager::PlayJingle(AudioClip clip, float volume, bool isLoop) {
    if (jingleChannel) {
        // There is one channel, so a new jingle replaces the one before it.
        StopJingle();
        jingleChannel->loop = isLoop;
        ExUtility::Play(jingleChannel, std::move(clip), volume);
    }
}

void SoundManager::StopBGM() {
    // The fades end first, since a fade-in that is still running would raise the volume again.
    ExUtility::StopRoutine(bgmMainRoutine);
    ExUtility::StopRoutine(bgmSubRoutine);
    StopAudioSource(bgmMainChannel);
    StopAudioSource(bgmSubChannel);
}

void SoundManager::StopSE() {
    std::ranges::for_each(seAudioSources, StopAudioSource);
}

void SoundManager::StopJingle() {
    StopAudioSource(jingleChannel);
}

void SoundManager::StopAll() {
    StopBGM();
    StopSE();
    StopJingle();
}

float SoundManager::globalBgmVolume() const {
    return Preferences::GetFloat(BGM_KEY, 1);
}

float SoundManager::globalSeVolume() const {
    return Preferences::GetFloat(SE_KEY, 1);
}

void SoundManager::SetBGM(float value) {
    StoreVolume(BGM_KEY, value);
    ApplyVolume(BgmMixerGroup(), value);
}

void SoundManager::SetSE(float value) {
    StoreVolume(SE_KEY, value);
    ApplyVolume(SeMixerGroup(), value);
    // Jingles have no stored volume of their own, and take this one at start-up too, through
    // `OnStarted`.
    ApplyVolume(JingleMixerGroup(), value);
}

void SoundManager::Mute(bool flag) {
    if (const MixerGroupPack* master = MasterMixerGroup()) {
        // Unmuting puts the master group at full volume, not at some earlier level.
        master->Mute(flag);
    }
}

void SoundManager::PreloadLocal() {
    for (const AudioClipData* table : {&localBgmClip, &localSeClip, &localJingleClip}) {
        for (const AudioClipData::AudioAsset& file : table->files) {
            QivaAudioResourcesLoader::Instance()->PreLoadLocalAudioClip(file.path);
        }
    }
}

AudioClip SoundManager::CurrentMusic() const {
    return bgmMainChannel ? bgmMainChannel->clip : nullptr;
}

// A new device starts silent, so the music begins again on it.
void SoundManager::OnAudioConfigurationChanged(bool /*deviceWasChanged*/) {
    if (const AudioClip music = CurrentMusic()) {
        // Calls the cross-fade directly, because `PlayBGM` turns down the clip that is already
        // current. After `StopBGM` there is no current clip, and nothing starts.
        PlayWithClossFade(music, RESTART_FADE_TIME, 0);
    }
}

}  // namespace Ovlo
