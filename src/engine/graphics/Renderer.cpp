/*
 * Gives sprites their bounds and drawing, and lets components take part in the stage's walk: an
 * item adds itself as an entry, while a group only marks the staging.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<SpriteRenderer, SortingGroup> registered;

void StageItem::OnStage(Staging& staging) {
    staging.stage->Add(*this);
}

void SpriteRenderer::Draw(DrawList& list, const Placement& placement) {
    if (sprite) {
        list.AddWholePicture(*sprite, placement.toScreen, LocalBounds(), color * placement.tint);
    }
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) {
        return {};
    }
    const Vec2 size = sprite->size / UNITS_PER_WORLD_UNIT;
    // With 200 by 100 units and pivot (0.5, 0), this spans (-1, 0) to (1, 1).
    return {-size * sprite->pivot, size * (1.f - sprite->pivot)};
}

void SortingGroup::OnStage(Staging& staging) {
    staging.group = this;
}

}  // namespace Ovlo
