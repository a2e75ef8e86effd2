#pragma once

#include "field/camera/MapCameraController.h"

namespace Ovlo {

/// The arrows at the screen's edges that show where more field lies.
class FieldSlideHint : public Component {
public:
    void SetActiveSliderArrow(bool isActive) { arrowObjs->SetActive(isActive); }

protected:
    void OnStarted() override;

private:
    Ref<MapCameraController> cameraController;
    Ref<GameObject> arrowObjs;
    Ref<GameObject> leftSprite;
    Ref<GameObject> rightSprite;

    OVLO_DESCRIBE(FieldSlideHint, (Component), cameraController, arrowObjs, leftSprite, rightSprite)
};

}  // namespace Ovlo
