#pragma once

#include "engine/core/Service.h"
#include "engine/input/PointerHandlers.h"

namespace Ovlo {

/// Turns the pointer into presses, clicks and drags on the widgets and colliders under it.
class EventSystem : public Service<EventSystem> {
public:
    /// How far, in pixels, a press may wander before it is a drag.
    static constexpr float DRAG_THRESHOLD = 10;

    /// The objects at a screen point that take the pointer, nearest first.
    static std::vector<Ref<GameObject>> RaycastAll(Vec2 point);
    static Ref<GameObject> Raycast(Vec2 point);

    void Update();

private:
    void Press();
    void Drag();
    void Release();
    void EndPress();

    PointerEvent event;
    Ref<GameObject> pressed;
    Ref<GameObject> clicked;
    Ref<GameObject> dragged;
    bool isDragging = false;
};

}  // namespace Ovlo
