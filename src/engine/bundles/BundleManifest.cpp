#include "engine/bundles/BundleManifest.h"

#include <algorithm>
#include <set>

#include "engine/bundles/Package.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr std::size_t HASH_LENGTH = 64;

bool IsHash(std::string_view text) {
    return text.size() == HASH_LENGTH && text.find_first_not_of("0123456789abcdef") == text.npos;
}

bool IsPlainName(const std::string& name) {
    const auto isSpecial = [](unsigned char c) {
        return c < ' ' || std::string_view("\\%?#").find(char(c)) != std::string_view::npos;
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isSpecial);
}

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
    return !path.empty() && std::ranges::all_of(Split(path, '/'), IsPlainName);
}

std::shared_ptr<const BundleManifest> BundleManifest::From(Package& package) {
    const auto data = package.Load<DataAsset>(ASSET_NAME);
    if (!data || !(*data)["bundles"].IsArray()) {
        return nullptr;
    }
    auto manifest = std::make_shared<BundleManifest>(FromValue<BundleManifest>(*data));
    std::set<std::string_view> names;
    // Each name is a folder of the cache, and a disk that ignores case would give "Icon/Dish" and
    // "icon/dish" one folder; the game asks for names in lower case anyway.
    const auto isSound = [&](const BundleInfo& bundle) {
        return IsSafeRelativePath(bundle.name) && ToLower(bundle.name) == bundle.name &&
               IsHash(bundle.hash) && names.insert(bundle.name).second;
    };
    return std::ranges::all_of(manifest->bundles, isSound) ? manifest : nullptr;
}

const BundleInfo* BundleManifest::Find(std::string_view name) const {
    const auto found = std::ranges::find(bundles, name, &BundleInfo::name);
    return found == bundles.end() ? nullptr : &*found;
}

}  // namespace Ovlo
