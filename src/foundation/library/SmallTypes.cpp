/*
 * Registers PusherDataManager as a component through the constructor of a static object.
 */
#include "foundation/library/SmallTypes.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<PusherDataManager> registered;

}  // namespace Ovlo
