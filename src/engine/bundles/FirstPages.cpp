/*
 * Decodes the PNG pages that an archive's index lists as first, on background threads. `Start`
 * launches one task, which opens the archive itself and gives each page a thread; `Take` waits for
 * that task and moves its pixels out. The two meet in a single slot, matched by the archive's
 * path.
 */
#include "engine/bundles/FirstPages.h"

#include <future>
#include <optional>
#include <vector>

#include "engine/bundles/PackageIndex.h"
#include "engine/bundles/Zip.h"

namespace Ovlo {

namespace {

struct Work {
    std::string archivePath;
    std::future<FirstPages::Pixels> pixels;
};

/// Only the main thread touches it.
std::optional<Work> started;

FirstPages::Pixels Decode(const std::string& archivePath) {
    const std::unique_ptr<Zip> zip = Zip::FromFile(archivePath);
    const std::optional<Value> index =
        Value::FromCbor(zip ? zip->Read(PackageIndex::ENTRY).value_or("") : "");
    if (!index || !index->IsMap()) {
        return {};
    }
    // One page to a thread, and the largest sets the pace.
    std::vector<std::pair<std::string, std::future<std::optional<Bitmap>>>> pages;
    for (const std::string& entry : FromValue<PackageIndex>(*index).firstPages) {
        // The capture reads the entry on this thread, one page after another, so the page threads
        // only decode and never touch the archive.
        pages.emplace_back(entry, std::async(std::launch::async, [png = zip->Read(entry)] {
                               return png ? Bitmap::FromPng(*png) : std::nullopt;
                           }));
    }
    FirstPages::Pixels pixels;
    for (auto& [entry, page] : pages) {
        if (std::optional<Bitmap> bitmap = page.get()) {
            pixels.emplace(entry, std::move(*bitmap));
        }
    }
    return pixels;
}

}  // namespace

void FirstPages::Start(const std::string& archivePath) {
    // Replacing a start that was not taken waits for its task, as a future from `std::async` does
    // when dropped.
    started = {archivePath, std::async(std::launch::async, Decode, archivePath)};
}

FirstPages::Pixels FirstPages::Take(const std::string& archivePath) {
    if (!started || started->archivePath != archivePath) {
        return {};
    }
    // A future gives its result once, so the slot is emptied and a second call gets nothing.
    Pixels pixels = started->pixels.get();
    started.reset();
    return pixels;
}

}  // namespace Ovlo
