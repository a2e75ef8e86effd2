#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// An id table: which packaged clip each value of a sound enumeration plays.
struct AudioClipData {
    struct AudioAsset {
        int id = 0;
        std::string path;

        OVLO_DESCRIBE(AudioAsset, (), id, path)
    };

    /// Empty when no entry has that id.
    std::string FindPath(int id) const;

    std::vector<AudioAsset> files;

    OVLO_DESCRIBE(AudioClipData, (), files)
};

/// Finds clips by name, and keeps those that have been played until `ClearAll`. A clip that is not
/// found is null, and is looked for afresh the next time.
class QivaAudioResourcesLoader : public SingletonBase<QivaAudioResourcesLoader> {
public:
    /// The clip of a content bundle if that is loaded already. Plugged in by the main program.
    static inline Callback<AudioClip(const std::string& bundleName)> findBundleClip;

    /// `resName` is the path of a packaged clip, or else the name of a bundle.
    AudioClip LoadOrCacheAudioClip(const std::string& resName, bool isLocalRes);
    /// These two look into the cache, but add nothing to it.
    AudioClip PreLoadLocalAudioClip(const std::string& resName) const;
    AudioClip RreLoadAssetAudioClip(const std::string& resName) const;
    void ClearAll();

protected:
    void Initialize() override {}

private:
    AudioClip Cached(const std::string& resName) const;

    std::map<std::string, AudioClip> audioClips;
};

}  // namespace Ovlo
