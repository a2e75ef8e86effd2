/*
 * Registers the first instance whose `Init` runs and hides its object; while it lives, later calls
 * change nothing.
 */
#include "debug/InspectorField.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<InspectorField, DebugRoot> registered;

void InspectorField::Init() {
    if (!Values) {
        IsRecordingAllAPI = false;
        Values = this;
        SetActive(false);
    }
}

}  // namespace Ovlo
