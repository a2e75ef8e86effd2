#pragma once

#include "engine/widgets/Slider.h"

namespace Ovlo {

/// A view onto a larger `content`, which follows the finger or the wheel and coasts to rest. The
/// content's parent is the viewport. A scrollbar shows only while there is something to scroll.
class ScrollRect : public Component,
                   public IDragHandler,
                   public IPointerDownHandler,
                   public IWheelHandler {
public:
    Ref<GameObject> content;
    bool vertical = true;
    bool horizontal = false;
    OptionalRef<Scrollbar> verticalScrollbar;
    OptionalRef<Scrollbar> horizontalScrollbar;

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalNormalizedPosition(float y) {
        SetNormalizedPosition({NormalizedPosition().x, y});
    }
    /// Scrolls a part of the content as near to the middle as it can come.
    void CenterOn(const GameObject& part);

    void OnPointerDown(const PointerEvent&) override { velocity = {0, 0}; }
    void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnDisabled() override { isDragging = false; }
    void OnUpdate() override;
    void OnLayout() override;

private:
    Rect View() const { return content->Parent()->LocalRect(); }
    Rect ContentRect() const;
    /// How much larger the content is than the view.
    Vec2 Slack() const;
    Ref<Scrollbar> Bar(int axis) const {
        return axis == 0 ? horizontalScrollbar : verticalScrollbar;
    }
    void Move(Vec2 distance);

    Vec2 velocity{0, 0};
    Vec2 draggedThisFrame{0, 0};
    bool isDragging = false;

    OVLO_DESCRIBE(ScrollRect, (Component), content, vertical, horizontal, verticalScrollbar,
                  horizontalScrollbar)
};

}  // namespace Ovlo
