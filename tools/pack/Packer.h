#pragma once

#include <string>

namespace Ovlo::Pack {

/// Turns the sources into all that the programs find beside themselves:
///
///     resources.zip                   the packaged resources
///     streaming/Bundles/Android/      the bundles that the tutorial needs
///     service/{bundles,master,pages}  what the local server serves
///
/// Throws an `Error` for a faulty source. Files that would not change are not touched.
void PackAll(const std::string& assetsFolder, const std::string& outputFolder,
             const std::string& cacheFolder);

}  // namespace Ovlo::Pack
