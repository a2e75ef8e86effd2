#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Ovlo {

enum class Key {
    /// The device's back key.
    Escape,
    Enter,
    KeypadEnter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    LeftControl,
    RightControl,
    LeftAlt,
    Count
};

/// Something the player or the system did, as a display reports it.
struct InputEvent {
    enum class Type {
        PointerMove,
        PointerDown,
        PointerUp,
        /// `position` is the turn of the wheel.
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        /// The text that an input method is still converting.
        Composition,
        Pause,
        Resume,
        Quit
    };

    Type type = Type::PointerMove;
    Vec2 position{0, 0};
    Key key = Key::Escape;
    std::string text = {};
};

/// The pointer and the keys in this frame. There is one pointer: the mouse, or the first finger.
/// Its position is in screen pixels from the bottom left.
class Input : public Service<Input> {
public:
    static Vec2 PointerPosition() { return Get().position; }
    static bool PointerPressed() { return Get().isHeld && !Get().wasHeld; }
    static bool PointerHeld() { return Get().isHeld; }
    static bool PointerReleased() { return !Get().isHeld && Get().wasHeld; }

    static bool KeyPressed(Key key) { return Get().pressedKeys[std::size_t(key)]; }
    static bool KeyHeld(Key key) { return Get().heldKeys[std::size_t(key)]; }
    /// Keeps a press from those who ask later in the frame.
    static void ConsumeKey(Key key) { Get().pressedKeys.reset(std::size_t(key)); }

    /// All that happened in this frame, in order.
    static const std::vector<InputEvent>& Events() { return Get().events; }

    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    /// Takes queued events up to one press or release, so that the quickest tap spans two frames.
    void BeginFrame();
    bool HasQueuedEvents() const { return !queue.empty(); }

private:
    using Keys = std::bitset<std::size_t(Key::Count)>;

    void Apply(const InputEvent& event);

    std::deque<InputEvent> queue;
    std::vector<InputEvent> events;
    Vec2 position{0, 0};
    bool isHeld = false;
    bool wasHeld = false;
    Keys heldKeys;
    Keys pressedKeys;
};

}  // namespace Ovlo
