/*
 * Sizes its object to the camera's view once at the start, then lets the camera's boundary reports
 * hide the arrow on a side where the field ends.
 */
#include "field/camera/FieldSlideHint.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<FieldSlideHint> registered;

void FieldSlideHint::OnStarted() {
    // The arrows are anchored to this object's sides.
    Owner().SetSize(cameraController->GetCamera().View().Size());
    SetActiveSliderArrow(true);
    // The controller keeps this callback, so it tests its reference to the component before it
    // touches the sprites.
    cameraController->SetBoundaryDetectionDelegate([self = Ref(this)](bool atMin, bool atMax) {
        if (self) {
            self->leftSprite->SetActive(!atMin);
            self->rightSprite->SetActive(!atMax);
        }
    });
}

}  // namespace Ovlo
