#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Ovlo {

class DrawList;
class Input;

/// The screen, and the input that comes with it. Its size is in pixels and never changes.
class Display : public Service<Display> {
public:
    virtual ~Display() = default;

    virtual Vec2 Size() const = 0;
    /// What notches and rounded corners leave of it.
    virtual Rect SafeArea() const { return {{0, 0}, Size()}; }

    virtual void Poll(Input& input) = 0;
    /// Sleeps until there may be something to poll, or for that long.
    virtual void WaitForInput(double seconds) = 0;
    virtual void Present(const DrawList& list) = 0;
    /// Whether it keeps what it is given of a painted texture, which then need not keep a copy.
    virtual bool KeepsTextures() const { return false; }
    /// Calls up the keyboard or input method for a field in that screen area, or sends it away.
    virtual void SetTextInputArea(std::optional<Rect> area) = 0;
};

/// A screen that nobody watches: input is pushed by a script, and nothing is rasterised.
class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(Vec2 size) : size(size) {}

    Vec2 Size() const override { return size; }
    void Poll(Input&) override {}
    void WaitForInput(double) override {}
    void Present(const DrawList&) override {}
    void SetTextInputArea(std::optional<Rect>) override {}

private:
    Vec2 size;
};

}  // namespace Ovlo
