/*
 * Turns a sound's id into a path, and a path or bundle name into a clip. Both kinds of lookup ask
 * the cache first, but only `LoadOrCacheAudioClip` writes to it.
 */
#include "sound/AudioClips.h"

#include <algorithm>

#include "engine/bundles/Resources.h"

namespace Ovlo {

std::string AudioClipData::FindPath(int id) const {
    const auto found = std::ranges::find(files, id, &AudioAsset::id);
    return found == files.end() ? "" : found->path;
}

AudioClip QivaAudioResourcesLoader::LoadOrCacheAudioClip(const std::string& resName,
                                                         bool isLocalRes) {
    AudioClip clip = isLocalRes ? PreLoadLocalAudioClip(resName) : RreLoadAssetAudioClip(resName);
    if (clip) {
        // `try_emplace` leaves an existing entry alone, so a clip that came out of the cache
        // passes through unchanged.
        audioClips.try_emplace(resName, clip);
    }
    return clip;
}

AudioClip QivaAudioResourcesLoader::PreLoadLocalAudioClip(const std::string& resName) const {
    const AudioClip cached = Cached(resName);
    // An empty name, which is what `FindPath` gives for an unknown id, ends as null without a
    // search.
    return cached || resName.empty() ? cached : Resources::Load<AudioClip>(resName);
}

AudioClip QivaAudioResourcesLoader::RreLoadAssetAudioClip(const std::string& resName) const {
    const AudioClip cached = Cached(resName);
    return cached || resName.empty() ? cached : findBundleClip(resName);
}

void QivaAudioResourcesLoader::ClearAll() {
    audioClips.clear();
    Release();
}

AudioClip QivaAudioResourcesLoader::Cached(const std::string& resName) const {
    const auto found = audioClips.find(resName);
    return found == audioClips.end() ? nullptr : found->second;
}

}  // namespace Ovlo
