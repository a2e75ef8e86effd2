#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/widgets/Label.h"
#include "foundation/Delegates.h"
#include "model/player/Item.h"

namespace Ovlo {

/// The bonus that floats up from a character. At its end it goes back to the pool by itself.
class GetInteractiveAnime : public Component {
public:
    /// Shows and starts it; `callback` runs at the end.
    void Init(const Item& bonus, NoParameterDel callback);
    void OnAnimeEnd();

private:
    Ref<Label> m_ValueText;
    Ref<Label> m_Value_Item_tem;
    Ref<SpriteRenderer> m_ItemIcon;
    NoParameterDel AnimeEndCallback;

    OVLO_DESCRIBE(GetInteractiveAnime, (Component), m_ValueText, m_Value_Item_tem, m_ItemIcon,
                  OnAnimeEnd)
};

}  // namespace Ovlo
