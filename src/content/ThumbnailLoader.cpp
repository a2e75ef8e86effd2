/*
 * Looks up a sprite by kind and id, and passes every result, found or not, through `SetSprite`,
 * which remembers it and updates the targets and the callback.
 */
#include "content/ThumbnailLoader.h"

#include "content/AssetBundleLoader.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr const char* GOODS_THUMBNAIL_PATH = "Map/Textures/Goods";
constexpr const char* GOODS_THUMBNAIL_NAME = "item_test_{0:D3}";

Sprite ThumbnailLoadAssetbundle(const std::string& path, const std::string& assetname) {
    // One string names both bundle and asset: id 12 gives `Map/Textures/Goods/item_test_012` for
    // each.
    const std::string name = path + "/" + assetname;
    return AssetBundleLoader().GetObject<Sprite>(name, name);
}

template <class Target>
void Show(const Ref<Target>& target, const Sprite& sprite) {
    if (target) {
        target->SetEnabled(sprite != nullptr);
        target->sprite = sprite;
    }
}

}  // namespace

void ThumbnailLoader::Clear() {
    // The reset also drops the targets and the callback, so they must be set again afterwards.
    const ThumbnailKind kind = m_Kind;
    *this = {};
    m_Kind = kind;
}

void ThumbnailLoader::LoadThumbnail(ThumbnailKind kind, int id, bool forceLoad) {
    // A remembered null counts as well: repeating a request that found nothing looks again only
    // with `forceLoad`.
    if (kind == m_Kind && id == m_Id && !forceLoad) {
        return SetSprite(m_ThumbnailSprite);
    }
    m_Kind = kind;
    m_Id = id;
    m_ThumbnailSprite = nullptr;
    OnLoadThumbnail();
}

void ThumbnailLoader::OnLoadThumbnail() {
    // `MAX` lies beyond `CHARACTER` and matches neither branch, so nothing is set for it.
    if (m_Kind == ThumbnailKind::GOODS) {
        SetSprite(
            ThumbnailLoadAssetbundle(GOODS_THUMBNAIL_PATH, Format(GOODS_THUMBNAIL_NAME, m_Id)));
    } else if (m_Kind <= ThumbnailKind::CHARACTER) {
        SetSprite(nullptr);
    }
}

void ThumbnailLoader::SetSprite(Sprite sprite) {
    m_ThumbnailSprite = sprite;
    Show(m_TargetSpriteRenderer, sprite);
    Show(m_TargetImage, sprite);
    m_Callback(sprite);
}

}  // namespace Ovlo
