/*
 * Maps world points to screen pixels and back from the owner's position, `orthographicSize` and
 * the band that `PixelRect` allows. `View` is the inverse map of that band's corners.
 */
#include "engine/graphics/Camera.h"

#include <cmath>

#include "engine/device/Display.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<Camera> registered;

Affine Projection(Vec2 center, float orthographicSize) {
    return Projection(center, orthographicSize, {{0, 0}, Display::Get().Size()});
}

Affine Projection(Vec2 center, float orthographicSize, const Rect& pixels) {
    // The height alone sets the scale: 2400 pixels at a size of 6 give 200 pixels a unit, and
    // `center` lands in the middle of `pixels`.
    const float perUnit = pixels.Size().y / 2 / orthographicSize;
    return {{perUnit, 0}, {0, perUnit}, pixels.Center() - center * perUnit};
}

Ref<Camera> Camera::Main() {
    return Stage::Get().camera;
}

Affine Camera::WorldToScreen() const {
    return Projection(Owner().WorldPosition(), orthographicSize, PixelRect());
}

Rect Camera::View() const {
    const Rect pixels = PixelRect();
    return {ScreenToWorldPoint(pixels.min), ScreenToWorldPoint(pixels.max)};
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Display::Get().Size();
    if (widestAspect <= 0 || screen.x <= screen.y * widestAspect) {
        return {{0, 0}, screen};
    }
    // Whole pixels, so that the band's edges are sharp.
    const float width = std::round(screen.y * widestAspect);
    // A screen of 1000 x 1000 with a limit of 0.5 gets a band from 250 to 750.
    const float left = std::floor((screen.x - width) / 2);
    return {{left, 0}, {left + width, screen.y}};
}

void Camera::OnEnabled() {
    // The camera enabled last takes over.
    if (showsWorld) {
        Stage::Get().camera = this;
    }
}

}  // namespace Ovlo
