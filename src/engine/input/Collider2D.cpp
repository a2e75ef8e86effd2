/*
 * Registers the box and circle colliders as component types during static initialization.
 */
#include "engine/input/Collider2D.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<BoxCollider2D, CircleCollider2D> registered;

}  // namespace Ovlo
