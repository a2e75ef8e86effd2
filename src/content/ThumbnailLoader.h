#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/widgets/Image.h"
#include "foundation/Delegates.h"

namespace Ovlo {

enum class ThumbnailKind { CURRENCY, FOOD, COOK, GOODS, TREASURE, CHARACTER, MAX };

/// Shows a thumbnail on a sprite or an image, and remembers the last one. Only goods have any.
class ThumbnailLoader {
public:
    void SetTarget(Ref<SpriteRenderer> spriteRenderer) { m_TargetSpriteRenderer = spriteRenderer; }
    void SetTarget(Ref<Image> image) { m_TargetImage = image; }
    /// Told of each sprite that is set, also of none.
    void SetCallback(ParameterDel<Sprite> callback) { m_Callback = std::move(callback); }
    void Clear();

    void LoadThumbnail(ThumbnailKind kind, int id, bool forceLoad);

private:
    void OnLoadThumbnail();
    void SetSprite(Sprite sprite);

    Ref<SpriteRenderer> m_TargetSpriteRenderer;
    Ref<Image> m_TargetImage;
    ThumbnailKind m_Kind = ThumbnailKind::MAX;
    int m_Id = 0;
    Sprite m_ThumbnailSprite;
    ParameterDel<Sprite> m_Callback;
};

}  // namespace Ovlo
