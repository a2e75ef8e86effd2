#include <cstdio>
#include <exception>

#include "engine/device/Application.h"
#include "pack/Packer.h"

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("usage: ovlo-pack ASSETS_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        // Like the compiler's cache, it is shared by every build of every checkout.
        Ovlo::ApplicationInfo folders;
        folders.SetHome("", "ovlo-pack");
        Ovlo::Pack::PackAll(arguments[1], arguments[2], folders.cacheFolder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
