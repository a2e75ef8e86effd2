#pragma once

#include "engine/core/Math.h"
#include "engine/data/Describe.h"

namespace Ovlo {

inline namespace MapControl {

/// An area that the camera may show.
class MapRect {
public:
    /// A tall screen has a taller view, and the area grows with it.
    void Init(float cameraSizeRatio) { size.y *= cameraSizeRatio; }

    Rect RectRange() const { return Rect::Around(center, size); }
    /// The borders count.
    bool IsInRect(Vec2 point) const { return RectRange().Contains(point); }
    Vec2 Clamp(Vec2 point) const {
        const Rect range = RectRange();
        return {Ovlo::Clamp(point.x, range.min.x, range.max.x),
                Ovlo::Clamp(point.y, range.min.y, range.max.y)};
    }

private:
    Vec2 center{0, 0};
    Vec2 size{0, 0};

    OVLO_DESCRIBE(MapRect, (), center, size)
};

/// How far something reaches from left to right, in world units: the field's background, say.
struct PointMinMax {
    float min = 0;
    float max = 0;
};

/// Where a scripted move takes the camera, and to what size unless `KEEP_SIZE`.
struct CameraTarget {
    static constexpr float KEEP_SIZE = -1;

    Vec2 Pos{0, 0};
    float Size = KEEP_SIZE;
};

}  // namespace MapControl

}  // namespace Ovlo
