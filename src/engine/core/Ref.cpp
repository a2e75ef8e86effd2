/*
 * Numbers entities from 1 in order of construction, and turns the use of a dead handle into an
 * exception naming its type.
 */
#include "engine/core/Ref.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace Ovlo {

Entity::Entity() {
    static int lastId = 0;
    instanceId = ++lastId;
}

void ThrowDeadReference(const std::type_info& handle) {
    throw std::logic_error("used an empty or dead " + boost::core::demangle(handle.name()));
}

}  // namespace Ovlo
