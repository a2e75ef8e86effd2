#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ByteStream.h"

struct zip;

namespace Ovlo {

/// A zip archive, read entry by entry.
class Zip {
public:
    static constexpr std::size_t LARGEST_ENTRY = 64 << 20;
    /// The game's largest package, its own resources, has 142 entries and a directory of some
    /// 15 KB; a service's content may have many more, with long names. Reading a directory costs
    /// time and memory for each entry, and the field keeps dozens of packages open.
    static constexpr std::size_t MOST_ENTRIES = 8192;
    static constexpr std::size_t LARGEST_DIRECTORY = 4 << 20;

    /// Both give null for anything that is not a sound archive, for one that would inflate out of
    /// all proportion to its size, or to more than a download may bring, and for one with far more
    /// entries than any package of the game, which is not read.
    static std::unique_ptr<Zip> FromFile(const std::string& path);
    static std::unique_ptr<Zip> FromBytes(std::string bytes);

    /// The bytes of an archive with these entries: the same entries always give the same bytes.
    /// Throws if the archive cannot hold one of them, rather than leave it out.
    static std::string Create(const std::map<std::string, std::string>& entries);

    ~Zip();

    std::size_t EntryCount() const;

    /// Nothing for an entry that is missing, damaged or larger than that.
    std::optional<std::string> Read(const std::string& entry,
                                    std::size_t largest = LARGEST_ENTRY) const;
    /// An entry to read piece by piece, of any size; null for one that is missing. It must not
    /// outlive the archive.
    std::unique_ptr<ByteStream> Open(const std::string& entry) const;

private:
    struct Discard {
        void operator()(zip* archive) const;
    };

    // An archive read from memory reads these bytes, so it goes first.
    std::string bytes;
    std::unique_ptr<zip, Discard> archive;
};

}  // namespace Ovlo
