#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/bundles/PackageIndex.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"

namespace Ovlo {

class Zip;

/// A table or a setting; `FromValue<Record>(*data)` reads it.
using DataAsset = std::shared_ptr<const Value>;
using Asset = std::variant<std::monostate, Template, DataAsset, Sprite, AudioClip>;

/// A zip of assets, as `ovlo-pack` writes it: the packaged resources, or one content bundle.
/// Names are compared in lower case. An asset is read when first asked for, and outlives the handle
/// to its package.
class Package : public std::enable_shared_from_this<Package> {
public:
    /// What a package's tables and templates may build together, and what those of all open
    /// packages may build while they are held: eight times what the largest package the game
    /// ships holds, and near five times all of them together; some 30 MB at most.
    static constexpr std::size_t MOST_VALUES = 1 << 18;

    /// A clip up to this size is held whole once read, as every sound effect is (the longest is
    /// 35 KB); a longer one, as every tune is (the shortest is 312 KB), is read from its entry as
    /// it plays. So a package's sounds hold at most this much each, however long its tunes are.
    static constexpr std::size_t LARGEST_HELD_SOUND = 256 << 10;

    /// What the tables and templates that are held leave of `MOST_VALUES`.
    static std::size_t ValuesLeft() { return valuesLeft; }

    /// Both give null for anything that is not a package.
    static std::shared_ptr<Package> FromFile(const std::string& path);
    static std::shared_ptr<Package> FromBytes(std::string bytes);
    /// How many values the package's tables and templates hold; nothing when its documents do not
    /// all read together within what a package may build. Such a package is damaged.
    std::optional<std::size_t> ValuesIfSound() const;

    Package(std::unique_ptr<Zip> zip, PackageIndex index);
    ~Package();

    /// Of its archive, whether assets or not: what opening it cost.
    std::size_t EntryCount() const;
    bool Contains(std::string_view name) const;
    std::vector<std::string> AssetNames() const;
    Asset LoadAsset(std::string_view name);

    /// Empty when the asset is missing, damaged or of another type.
    template <class T>
    T Load(std::string_view name) {
        Asset asset = LoadAsset(name);
        return std::holds_alternative<T>(asset) ? std::get<T>(std::move(asset)) : T();
    }

    /// A picture that travels with the package's templates, by its name under `assets/`.
    Sprite FindPicture(std::string_view name);

    /// Forgets what has been read and is not in use.
    void UnloadUnused();
    /// Pages decoded already, by entry, for their textures to start from.
    void AddDecodedPages(std::map<std::string, Bitmap, std::less<>> pixels);

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    static std::shared_ptr<Package> Open(std::unique_ptr<Zip> zip);

    const PackageIndex::Asset* Find(std::string_view name) const;
    DataAsset ReadDocument(const std::string& entry);
    AudioClip ReadSound(const PackageIndex::Asset& asset);

    std::shared_ptr<Zip> zip;
    PackageIndex index;
    Cache<const Value> documents;
    /// The values that each document held was read with.
    std::map<std::string, std::size_t, std::less<>> documentValues;
    /// Shared by all packages, since the field holds dozens of bundles open at once.
    static inline std::size_t valuesLeft = MOST_VALUES;
    Cache<const Picture> pictures;
    Cache<Texture> pages;
    std::map<std::string, Bitmap, std::less<>> decodedPages;
    Cache<const Sound> sounds;
};

}  // namespace Ovlo
