/*
 * Turns a zip with an index into assets that are loaded by name. `Open` reads the index, and
 * `LoadAsset` picks a reader by the asset's kind; the readers share objects through caches, one
 * for each type. Documents also draw on an allowance of values common to all packages, taken when
 * one is read and given back by `UnloadUnused` or the destructor. Neither the caches nor the
 * allowance has a lock, so calls must not overlap across threads.
 */
#include "engine/bundles/Package.h"

#include <algorithm>
#include <set>

#include "engine/bundles/Zip.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

// A null result is returned but not kept, so a failed read is tried again at the next request.
template <class Cache, class Make>
typename Cache::mapped_type FindOrMake(Cache& cache, std::string_view key, Make make) {
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    typename Cache::mapped_type made = make();
    if (made) {
        cache.emplace(key, made);
    }
    return made;
}

/// A document too large to read is not inflated to find that out.
std::string DocumentBytes(const Zip& zip, const std::string& entry) {
    return zip.Read(entry, Value::LARGEST_DOCUMENT).value_or("");
}

}  // namespace

std::shared_ptr<Package> Package::FromFile(const std::string& path) {
    return Open(Zip::FromFile(path));
}

std::shared_ptr<Package> Package::FromBytes(std::string bytes) {
    return Open(Zip::FromBytes(std::move(bytes)));
}

std::shared_ptr<Package> Package::Open(std::unique_ptr<Zip> zip) {
    if (!zip) {
        return nullptr;
    }
    const std::optional<Value> index = Value::FromCbor(DocumentBytes(*zip, PackageIndex::ENTRY));
    if (!index || !index->IsMap()) {
        return nullptr;
    }
    return std::make_shared<Package>(std::move(zip), FromValue<PackageIndex>(*index));
}

Package::Package(std::unique_ptr<Zip> zip, PackageIndex index)
    : zip(std::move(zip)), index(std::move(index)) {}

// Without this, each closed package would shrink for good what the others may still build.
Package::~Package() {
    for (const auto& [entry, values] : documentValues) {
        valuesLeft += values;
    }
}

// Only the requested name is lowered, so the index must hold lower-case names: "Icon/Dish" finds
// "icon/dish". The first match wins.
const PackageIndex::Asset* Package::Find(std::string_view name) const {
    const auto found = std::ranges::find(index.assets, ToLower(name), &PackageIndex::Asset::name);
    return found == index.assets.end() ? nullptr : &*found;
}

std::optional<std::size_t> Package::ValuesIfSound() const {
    // Counts down from the full allowance rather than from `valuesLeft`, so the verdict does not
    // depend on what other packages hold. Documents of 1000 and 500 values leave 260644 of 262144,
    // and the result is 1500.
    std::size_t left = MOST_VALUES;
    std::set<std::string_view> read;
    for (const PackageIndex::Asset& asset : index.assets) {
        const bool isDocument =
            asset.kind == PackageIndex::Kind::Template || asset.kind == PackageIndex::Kind::Data;
        // Several assets may share an entry, which is read and counted once.
        if (isDocument && read.insert(asset.entry).second &&
            !Value::FromCbor(DocumentBytes(*zip, asset.entry), left)) {
            return std::nullopt;
        }
    }
    return MOST_VALUES - left;
}

std::size_t Package::EntryCount() const {
    return zip->EntryCount();
}

bool Package::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

std::vector<std::string> Package::AssetNames() const {
    std::vector<std::string> names;
    for (const PackageIndex::Asset& asset : index.assets) {
        names.push_back(asset.name);
    }
    return names;
}

Asset Package::LoadAsset(std::string_view name) {
    const PackageIndex::Asset* asset = Find(name);
    if (!asset) {
        return {};
    }
    switch (asset->kind) {
    case PackageIndex::Kind::Template:
        // `shared_from_this` needs a package that a `shared_ptr` owns, as `Open` makes it.
        return Template(shared_from_this(), ReadDocument(asset->entry), asset->file);
    case PackageIndex::Kind::Data:
        return ReadDocument(asset->entry);
    case PackageIndex::Kind::Picture:
        return FindPicture(asset->entry);
    case PackageIndex::Kind::Sound:
        return ReadSound(*asset);
    }
    return {};
}

DataAsset Package::ReadDocument(const std::string& entry) {
    return FindOrMake(documents, entry, [&]() -> DataAsset {
        const std::size_t before = valuesLeft;
        std::optional<Value> document = Value::FromCbor(DocumentBytes(*zip, entry), valuesLeft);
        if (!document) {
            return nullptr;
        }
        // Kept so that exactly this much is given back later: 5000 left before and 4200 after
        // records 800.
        documentValues[entry] = before - valuesLeft;
        return std::make_shared<Value>(std::move(*document));
    });
}

AudioClip Package::ReadSound(const PackageIndex::Asset& asset) {
    return FindOrMake(sounds, asset.entry, [&]() -> AudioClip {
        const std::unique_ptr<ByteStream> entry = zip->Open(asset.entry);
        if (!entry) {
            return nullptr;
        }
        // An entry of 262144 bytes is still held whole; one byte more and it is streamed.
        if (entry->Size() > LARGEST_HELD_SOUND) {
            // The clip keeps its package's archive, from which each voice reads.
            const auto open = [zip = zip, name = asset.entry] { return zip->Open(name); };
            return std::make_shared<Sound>(asset.name, "", open);
        }
        std::optional<std::string> ogg = zip->Read(asset.entry, LARGEST_HELD_SOUND);
        return ogg ? std::make_shared<Sound>(asset.name, std::move(*ogg)) : nullptr;
    });
}

Sprite Package::FindPicture(std::string_view name) {
    // Unlike `Find`, this matches the name as given, without lowering it.
    return FindOrMake(pictures, name, [&]() -> Sprite {
        const auto found = std::ranges::find(index.pictures, name, &PackageIndex::Picture::name);
        if (found == index.pictures.end()) {
            return nullptr;
        }
        auto picture = std::make_shared<Picture>();
        picture->name = found->name;
        // Pictures on the same page share one texture. Its reader holds the archive too, so it can
        // still read the PNG after the package is gone.
        picture->texture = FindOrMake(pages, found->page, [&] {
            const auto readPng = [zip = zip, page = found->page] {
                return zip->Read(page).value_or("");
            };
            // Decoded pixels are moved out and serve one texture; if that is unloaded and made
            // again, it starts from an empty bitmap and its reader.
            const auto decoded = decodedPages.extract(found->page);
            return std::make_shared<Texture>(readPng, found->density,
                                             decoded ? std::move(decoded.mapped()) : Bitmap());
        });
        picture->uv = {found->uvMin, found->uvMax};
        picture->size = found->size;
        picture->pivot = found->pivot;
        picture->slice = FromValue<Insets>(ToValue(found->slice));
        return picture;
    });
}

void Package::AddDecodedPages(std::map<std::string, Bitmap, std::less<>> pixels) {
    // Only textures made after this call look here. An entry that is already waiting keeps its
    // pixels, and the new ones for it are dropped.
    decodedPages.merge(std::move(pixels));
}

void Package::UnloadUnused() {
    // A count of one means that only the cache still holds the object.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    for (auto at = documents.begin(); at != documents.end();) {
        if (!isUnused(*at)) {
            ++at;
            continue;
        }
        if (const auto counted = documentValues.find(at->first); counted != documentValues.end()) {
            valuesLeft += counted->second;
            // Erased along with the document, or the destructor would give the same values back
            // twice.
            documentValues.erase(counted);
        }
        at = documents.erase(at);
    }
    // Pictures go before pages, since each holds its page's texture: in the other order, a page
    // whose last picture goes now would stay until the next call.
    std::erase_if(pictures, isUnused);
    std::erase_if(pages, isUnused);
    std::erase_if(sounds, isUnused);
}

}  // namespace Ovlo
