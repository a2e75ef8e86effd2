#pragma once

#include "engine/bundles/Package.h"
#include "engine/core/Service.h"

namespace Ovlo {

/// The assets that are packaged with the game, by path.
class Resources : public Service<Resources> {
public:
    /// Throws when the folder has no resources.
    explicit Resources(const std::string& dataFolder);

    /// Starts on the pages of the first picture before there is an engine, to be taken up when
    /// the resources of that folder open.
    static void DecodeFirstPages(const std::string& dataFolder);

    /// `T` is `Template`, `DataAsset`, `Sprite` or `AudioClip`. Empty when there is none.
    template <class T>
    static T Load(std::string_view path) {
        return Get().package->Load<T>(path);
    }

    static const std::shared_ptr<Package>& Archive() { return Get().package; }
    static void UnloadUnused() { Get().package->UnloadUnused(); }

private:
    std::shared_ptr<Package> package;
};

}  // namespace Ovlo
