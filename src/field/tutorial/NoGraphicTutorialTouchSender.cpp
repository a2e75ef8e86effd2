/*
 * Searches everything under a tap for a component that accepts guided taps and forwards the tap to
 * the first one found.
 */
#include "field/tutorial/NoGraphicTutorialTouchSender.h"

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentType.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

const RegisterComponents<NoGraphicTutorialTouchSender> registered;

void NoGraphicTutorialTouchSender::OnPointerClick(const PointerEvent& event) {
    for (const Ref<GameObject>& hit : EventSystem::RaycastAll(event.position)) {
        if (const auto target = hit->GetComponent<ITutorialPointerClickHander>()) {
            Log::Info("やったほげ");
            // The listener hears of the tap before the target acts on it, and no further hit is
            // tried.
            OnClickListener(event);
            return target->OnTutorialPointerClick({.position = event.position});
        }
    }
}

}  // namespace Ovlo
