#pragma once

#include <compare>
#include <limits>
#include <vector>

#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"

namespace Ovlo {

class Stage;

/// What the stage's walk carries down the tree. A component's `OnStage` may change it for its
/// object and all below.
struct Staging {
    static constexpr int WORLD = std::numeric_limits<int>::min();

    Stage* stage = nullptr;
    Placement placement;
    /// The order of the canvas that it is on; the world lies behind them all.
    int canvasOrder = WORLD;
    bool isInTreeOrder = false;
    const SortingGroup* group = nullptr;
};

/// All that is on the screen, in order. Drawing and the pointer both go by it, so what is in front
/// is what gets hit.
class Stage : public Service<Stage> {
public:
    struct Entry {
        struct Key {
            int canvasOrder = 0;
            SortLayer layer = SortLayer::Default;
            int order = 0;
            int sequence = 0;

            auto operator<=>(const Key&) const = default;
        };

        StageItem* item;
        Key key;
        Placement placement;
    };

    /// Walks the scenes as they are now. Back to front; valid until the scenes change.
    const std::vector<Entry>& Gather();
    /// Gathers and draws. The list is valid until the next frame begins.
    const DrawList& Draw();

    /// The objects at a screen point that take the pointer, nearest first.
    std::vector<Ref<GameObject>> Raycast(Vec2 point);

    void Add(StageItem& item) { entries.push_back({&item, {}, {}}); }

    /// Through the camera; without one, as the default camera would see it.
    Affine WorldToScreen() const;

    Ref<Camera> camera;

private:
    void Walk(GameObject& object, const Staging& outer);
    void CloseGroup(std::size_t first, const SortingGroup& group, bool isInTreeOrder);

    std::vector<Entry> entries;
    DrawList list;
};

/// From an object's own space to screen pixels, through its canvas or else the camera.
Affine LocalToScreen(const GameObject& object);

}  // namespace Ovlo
