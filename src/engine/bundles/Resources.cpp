#include "engine/bundles/Resources.h"

namespace Ovlo {

Resources::Resources(const std::string& dataFolder) {
    const std::string path = dataFolder + "/resources.zip";
    package = Package::FromFile(path);
    if (!package) {
        throw std::runtime_error("cannot read the game's resources at " + path);
    }
}

}  // namespace Ovlo
