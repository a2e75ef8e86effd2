#pragma once

#include "engine/scene/Component.h"

namespace Ovlo {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// Since the last drag event; for the wheel, its turn.
    Vec2 delta{0, 0};
};

// An event goes to the object that was hit or, failing that, to its nearest ancestor with an
// enabled component that implements the event's interface.

/// Hears a press on its object, and the release that ends it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Also when the press turns into another object's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// Hears taps on its object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// A press and a release on the same object, with no drag begun between them.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Follows a press that has moved far enough to be a drag, from its start to its release.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Hears the mouse wheel turned over its object: a desktop's way to scroll.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// Marks a surface that hands the clicks it takes on to what lies under it.
class IClickRelay {
public:
    virtual ~IClickRelay() = default;
};

/// Calls each enabled component of the object that is a `Handler`; false when there is none.
template <class Handler, class Call>
bool SendTo(const Ref<GameObject>& target, Call call) {
    bool isHandled = false;
    for (const auto& each :
         target ? target->GetComponents<Component>() : std::vector<Ref<Component>>()) {
        const Ref<Handler> handler = each.template As<Handler>();
        if (handler && each->IsActiveAndEnabled()) {
            isHandled = true;
            call(*handler);
        }
    }
    return isHandled;
}

/// The object that handles that kind of event for `hit`: itself or an ancestor.
template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> hit) {
    while (hit && !SendTo<Handler>(hit, [](Handler&) {})) {
        hit = hit->Parent();
    }
    return hit;
}

}  // namespace Ovlo
