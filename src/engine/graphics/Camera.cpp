#include "engine/graphics/Camera.h"

#include "engine/device/Display.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<Camera> registered;

Affine Projection(Vec2 center, float orthographicSize) {
    const Vec2 screen = Display::Get().Size();
    const float pixels = screen.y / 2 / orthographicSize;
    return {{pixels, 0}, {0, pixels}, screen / 2.f - center * pixels};
}

Ref<Camera> Camera::Main() {
    return Stage::Get().camera;
}

Affine Camera::WorldToScreen() const {
    return Projection(Owner().WorldPosition(), orthographicSize);
}

Rect Camera::View() const {
    return {ScreenToWorldPoint({0, 0}), ScreenToWorldPoint(Display::Get().Size())};
}

void Camera::OnEnabled() {
    if (showsWorld) {
        Stage::Get().camera = this;
    }
}

}  // namespace Ovlo
