/*
 * Turns a kind and an id into a bundle name and an asset name, and leaves the waiting and the
 * showing to one routine that the others share. That routine checks once a frame whether the
 * bundle is open, and then takes the sprite from it. `GetIconImage` uses the same names but
 * answers at once.
 */
#include "content/IconLoadUtility.h"

#include <optional>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/text/Strings.h"
#include "model/shop/ShopConstData.h"

namespace Ovlo::IconLoadUtility {

using namespace AssetBundlePathHandler;

namespace {

// With 11, a bundle that stays closed is checked 12 times, with 11 frames between the first check
// and the last.
constexpr int MOST_FRAMES_WAITED = 11;

struct IconName {
    std::string bundle;
    std::string asset;
};

std::optional<IconName> NameOf(ObjKind kind, int id) {
    switch (kind) {
    case ObjKind::HANAMARU_GOLD:
    case ObjKind::HANAMARU:
        // The kind itself fills the number here, and `id` is ignored.
        return IconName{SHOP_ICON_BUNDLE_PATH_HANAMARU, Format(SHOP_ICON_PATH_HANAMARU, kind)};
    case ObjKind::GOODS:
        return IconName{SHOP_ICON_BUNDLE_PATH_GOODS, Format(SHOP_ICON_PATH_GOODS, id)};
    case ObjKind::MATERIAL:
        return IconName{SHOP_ICON_BUNDLE_PATH_MATERIAL, Format(SHOP_ICON_PATH_MATERIAL, id)};
    case ObjKind::TREASURE:
        return IconName{SHOP_ICON_BUNDLE_PATH_TREASURE, Format(SHOP_ICON_PATH_TREASURE, id)};
    case ObjKind::RECIPE:
        return IconName{SHOP_ICON_BUNDLE_PATH_RECIPE, Format(SHOP_ICON_PATH_RECIPE, id)};
    default:
        return std::nullopt;
    }
}

// Gives callers a routine to start even when there is nothing to show.
Routine DoNothing() {
    co_return;
}

}  // namespace

// The strings come by value because they must live on in the routine while it waits.
Routine SetIconImage(Ref<Image> img, std::string bundleName, std::string assetName) {
    if (!img) {
        co_return;
    }
    // Hidden before the wait, so no earlier picture shows meanwhile; it stays hidden if the wait
    // runs out or the sprite is missing.
    img->SetActive(false);
    const AssetBundleLoader loader;
    for (int nCnt = 0; !loader.IsBundleLoaded(bundleName); ++nCnt) {
        if (nCnt == MOST_FRAMES_WAITED) {
            co_return;
        }
        co_await NextFrame();
    }
    // The routine's host may well have outlived the image.
    if (img) {
        img->sprite = loader.GetObject<Sprite>(bundleName, assetName);
        img->SetActive(img->sprite != nullptr);
    }
}

Routine SetIconImage(Ref<Image> img, ObjKind kind, int id) {
    const std::optional<IconName> name = NameOf(kind, id);
    return name ? SetIconImage(img, name->bundle, name->asset) : DoNothing();
}

Routine SetCharaIcon(Ref<Image> img, int id) {
    return SetIconImage(img, ICON_BUNDLE_PATH_CHARA, Format(ICON_PATH_CHARA, id));
}

Routine SetPostIcon(Ref<Image> img, PresentFromIconKind kind, int id) {
    // `id` numbers a post icon for `Operation` but a character for `Chara`; other kinds leave the
    // image alone.
    if (kind == PresentFromIconKind::Operation) {
        return SetIconImage(img, ICON_BUNDLE_PATH_POST, Format(ICON_PATH_POST, id));
    }
    return kind == PresentFromIconKind::Chara ? SetCharaIcon(img, id) : DoNothing();
}

Routine SetQuestionIconImage(Ref<Image> img) {
    return SetIconImage(img, ObjKind::RECIPE, ShopConstData::SHOP_ICON_DISH_QUESTION_ID);
}

Routine SetTutorialImage(Ref<Image> img, std::string assetPath) {
    return SetIconImage(img, TUTORIAL_BUNDLE_PATH, std::move(assetPath));
}

Sprite GetIconImage(ObjKind kind, int id) {
    const std::optional<IconName> name = NameOf(kind, id);
    return name ? AssetBundleLoader().GetObject<Sprite>(name->bundle, name->asset) : nullptr;
}

}  // namespace Ovlo::IconLoadUtility
