/*
 * Tells swipes from clicks by comparing two remembered objects: the one below the press and the
 * one below the latest drag position. A press sets both, and dragging moves the second. If they
 * differ when the drag ends, the listener gets a direction; if they are the same at a click, the
 * click is passed on to the control below. Neither handler clears them, so they hold until the
 * next press.
 */
#include "ui/widgets/NoGraphic.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentType.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<NoGraphicTouchListener, NoGraphicDragSender> registered;

namespace {

NoGraphicDragSender::Arrow ArrowOf(Vec2 travel) {
    using enum NoGraphicDragSender::Arrow;
    // Squares compare the lengths without regard to sign, and a tie counts as sideways. A travel
    // of (30, -20) gives 900 against 400, so it is sideways, and its positive x gives Left.
    if (travel.x * travel.x >= travel.y * travel.y) {
        return travel.x >= 0 ? Left : Right;
    }
    return travel.y >= 0 ? Down : Up;
}

}  // namespace

std::vector<Ref<GameObject>> NoGraphicDragSender::ObjectsBelow(Vec2 point) const {
    std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(point);
    // This area is hit by its own raycast and would otherwise hide the controls below it.
    std::erase(hits, Ref(&Owner()));
    return hits;
}

template <class Handler>
Ref<GameObject> NoGraphicDragSender::FirstBelow(Vec2 point) const {
    // Only the nearest object counts: the window's backdrop hides whatever lies behind the window.
    const std::vector<Ref<GameObject>> hits = ObjectsBelow(point);
    return hits.empty() ? nullptr : FindHandler<Handler>(hits.front());
}

void NoGraphicDragSender::OnPointerDown(const PointerEvent& event) {
    pointerEnterObjectCache = FirstBelow<IPointerDownHandler>(event.position);
    // Starting out equal makes a press without a drag count as a click.
    pointerDragObjectCache = pointerEnterObjectCache;
}

void NoGraphicDragSender::OnDrag(const PointerEvent& event) {
    const std::vector<Ref<GameObject>> hits = ObjectsBelow(event.position);
    if (!hits.empty()) {
        // A cell's icon and plate are the cell.
        const Ref<GameObject> control = FindHandler<IPointerDownHandler>(hits.front());
        // Falling back to the bare object lets a swipe end on something that takes no presses and
        // still differ from where it began. With nothing below, the last object stays.
        pointerDragObjectCache = control ? control : hits.front();
    }
}

void NoGraphicDragSender::OnEndDrag(const PointerEvent& event) {
    if (pointerEnterObjectCache != pointerDragObjectCache) {
        SoundManager::Instance()->PlaySE(SE::SE_021);
        OnDragListener(ArrowOf(event.position - event.pressPosition));
    }
}

void NoGraphicDragSender::OnPointerClick(const PointerEvent& event) {
    const Ref<GameObject> target = FirstBelow<IPointerClickHandler>(event.position);
    // A press that began over no control is not passed on, nor is a click whose target is itself a
    // swipe area.
    if (!pointerEnterObjectCache || pointerEnterObjectCache != pointerDragObjectCache || !target ||
        target->GetComponent<NoGraphicDragSender>()) {
        return;
    }
    SendTo<IPointerClickHandler>(target, [&](IPointerClickHandler& handler) {
        // The press position is set to the click's own, so the receiver sees a click without
        // travel.
        handler.OnPointerClick({event.position, event.position});
    });
}

}  // namespace Ovlo
