#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Image.h"
#include "foundation/Delegates.h"

namespace Ovlo {

/// An invisible area that swallows the pointer while its barrier is on, and reports clicks.
class NoGraphicTouchListener : public Graphic, public IPointerClickHandler {
public:
    ParameterDel<const PointerEvent&> OnClickListener;

    void OnEventBarrier(bool isOn) { raycastTarget = isOn; }
    void OnPointerClick(const PointerEvent& event) override { OnClickListener(event); }

    OVLO_DESCRIBE(NoGraphicTouchListener, (Graphic))
};

/// An invisible area over a paged list. A drag that ends over another object than it began on is a
/// swipe; a plain click goes through to the control below.
class NoGraphicDragSender : public Graphic,
                            public IPointerDownHandler,
                            public IPointerClickHandler,
                            public IDragHandler,
                            public IClickRelay {
public:
    /// The side to bring into view, which is opposite to the finger's way.
    enum class Arrow { Right, Left, Up, Down };
    using DragCallBack = ParameterDel<Arrow>;

    DragCallBack OnDragListener;

    void OnEventBarrier(bool isOn) { raycastTarget = isOn; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<Ref<GameObject>> ObjectsBelow(Vec2 point) const;
    template <class Handler>
    Ref<GameObject> FirstBelow(Vec2 point) const;

    Ref<GameObject> pointerEnterObjectCache;
    Ref<GameObject> pointerDragObjectCache;

    OVLO_DESCRIBE(NoGraphicDragSender, (Graphic))
};

}  // namespace Ovlo
