/*
 * Moves queued events into the current frame and updates the pointer and key state from them,
 * stopping once the pointer's held state changes.
 */
#include "engine/input/Input.h"

namespace Ovlo {

void Input::BeginFrame() {
    wasHeld = isHeld;
    pressedKeys.reset();
    events.clear();
    while (!queue.empty() && isHeld == wasHeld) {
        Apply(events.emplace_back(std::move(queue.front())));
        queue.pop_front();
    }
}

void Input::Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    const auto key = std::size_t(event.key);
    if (event.type == PointerMove || event.type == PointerDown || event.type == PointerUp) {
        position = event.position;
        isHeld = event.type == PointerMove ? isHeld : event.type == PointerDown;
    } else if (event.type == KeyDown) {
        // A repeated key-down while the key is held is no new press, but does not erase one made
        // earlier this frame.
        pressedKeys[key] = pressedKeys[key] || !heldKeys[key];
        heldKeys.set(key);
    } else if (event.type == KeyUp) {
        heldKeys.reset(key);
    }
}

}  // namespace Ovlo
