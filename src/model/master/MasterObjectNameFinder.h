#pragma once

#include <string>

#include "model/player/Item.h"

/// The name that the player reads for a currency, goods, a material or a treasure. Anything else
/// has none.
namespace Ovlo::MasterObjectNameFinder {

std::string Name(ObjKind objKind, int objId);
std::string Name(const std::shared_ptr<Item>& item);

}  // namespace Ovlo::MasterObjectNameFinder
