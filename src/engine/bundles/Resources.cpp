/*
 * Opens `resources.zip` in the data folder and gives the package the pages taken from
 * `FirstPages`, whose decoding `DecodeFirstPages` starts under a path built the same way, so that
 * both sides agree on it.
 */
#include "engine/bundles/Resources.h"

#include "engine/bundles/FirstPages.h"

namespace Ovlo {

namespace {

std::string ArchivePath(const std::string& dataFolder) {
    return dataFolder + "/resources.zip";
}

}  // namespace

Resources::Resources(const std::string& dataFolder) {
    const std::string path = ArchivePath(dataFolder);
    package = Package::FromFile(path);
    if (!package) {
        throw std::runtime_error("cannot read the game's resources at " + path);
    }
    package->AddDecodedPages(FirstPages::Take(path));
}

void Resources::DecodeFirstPages(const std::string& dataFolder) {
    FirstPages::Start(ArchivePath(dataFolder));
}

}  // namespace Ovlo
