/*
 * Takes a click for a tap only if the finger ended near its press.
 */
#include "field/TapUIHandler.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<TapSurface> registered;

void TapUIHandler::OnPointerClick(const PointerEvent& event) {
    // With 5, a move of (3, 4) has length 5 and still counts.
    if (Length(event.position - TapPosition) <= float(isDragNum)) {
        OnTapEvent();
    }
}

}  // namespace Ovlo
