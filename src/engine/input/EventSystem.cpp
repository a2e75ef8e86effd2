/*
 * Follows one pointer through press, drag and release, and sends each step to the handlers found
 * by raycast. Update must run after the frame's input has been taken in. The targets are chosen at
 * the press and kept until the release, so a drag goes on when the pointer leaves its object.
 */
#include "engine/input/EventSystem.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/Stage.h"
#include "engine/input/Input.h"
#include "engine/widgets/InputField.h"

namespace Ovlo {

namespace {

template <class Handler>
void Send(Ref<GameObject> target, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    SendTo<Handler>(target,
                    [&](Handler& handler) { Log::Guard([&] { (handler.*method)(event); }); });
}

}  // namespace

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vec2 point) {
    return Stage::Get().Raycast(point);
}

Ref<GameObject> EventSystem::Raycast(Vec2 point) {
    const std::vector<Ref<GameObject>> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::Update() {
    Log::Guard(&InputField::ServeFocused);
    // Must come before the position is overwritten, or the delta would be zero.
    event.delta = Input::PointerPosition() - event.position;
    event.position = Input::PointerPosition();
    if (Input::PointerPressed()) {
        Press();
    } else if (Input::PointerHeld()) {
        Drag();
    } else if (Input::PointerReleased()) {
        // Movement can arrive in the same frame as the release; handling it first lets a quick
        // flick become a drag instead of a click.
        Drag();
        Release();
    }
    for (const InputEvent& each : Input::Events()) {
        if (each.type == InputEvent::Type::Wheel) {
            Send(FindHandler<IWheelHandler>(Raycast(event.position)), &IWheelHandler::OnWheel,
                 {event.position, event.position, each.position});
        }
    }
}

void EventSystem::Press() {
    event = {event.position, event.position, {0, 0}};
    const Ref<GameObject> hit = Raycast(event.position);
    // The three may differ: a press on a button inside a scrolling list can click the button yet
    // drag the list.
    pressed = FindHandler<IPointerDownHandler>(hit);
    clicked = FindHandler<IPointerClickHandler>(hit);
    dragged = FindHandler<IDragHandler>(hit);
    isDragging = false;
    Send(pressed, &IPointerDownHandler::OnPointerDown, event);
}

void EventSystem::Drag() {
    if (!dragged || event.delta == Vec2(0)) {
        return;
    }
    // Measured from the press, not from the last frame: a move of (6, 8) has length 10 and starts
    // the drag.
    if (!isDragging && Length(event.position - event.pressPosition) >= DRAG_THRESHOLD) {
        isDragging = true;
        clicked = nullptr;
        // When one object has both roles, its pointer-up waits for the release.
        if (pressed != dragged) {
            EndPress();
        }
        Send(dragged, &IDragHandler::OnBeginDrag, event);
    }
    if (isDragging) {
        Send(dragged, &IDragHandler::OnDrag, event);
    }
}

void EventSystem::Release() {
    EndPress();
    // The release must find the same click handler as the press did; the exact object hit may be
    // another descendant.
    if (clicked && clicked == FindHandler<IPointerClickHandler>(Raycast(event.position))) {
        Send(clicked, &IPointerClickHandler::OnPointerClick, event);
    }
    if (std::exchange(isDragging, false)) {
        Send(dragged, &IDragHandler::OnEndDrag, event);
    }
    clicked = dragged = nullptr;
}

void EventSystem::EndPress() {
    // Emptying the target first makes a second call harmless, as when a release follows a drag
    // that already ended the press.
    Send(std::exchange(pressed, nullptr), &IPointerDownHandler::OnPointerUp, event);
}

}  // namespace Ovlo
