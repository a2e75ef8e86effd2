#include "engine/bundles/Zip.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Ovlo {

namespace {

constexpr zip_uint16_t DOS_DATE_1980 = 1 << 5 | 1;
/// As much as a download may bring: sixteen times the game's own resources, which inflate to 4 MB.
constexpr zip_uint64_t LARGEST_TOTAL = 64 << 20;
/// Nothing that the game ships inflates to more than sixteen times its size, but zeros inflate to
/// a thousand times theirs. An entry this small is harmless however far it inflates.
constexpr zip_uint64_t MOST_INFLATION = 100;
constexpr zip_uint64_t SMALL_ENTRY = 64 << 10;

/// The end record, found in the last bytes of an archive, behind a comment of at most 64 KiB.
constexpr std::string_view END_SIGNATURE = "PK\5\6";
constexpr std::string_view LOCATOR_SIGNATURE = "PK\6\7";
constexpr std::size_t END_SIZE = 22;
constexpr std::size_t LOCATOR_SIZE = 20;
constexpr std::size_t LONGEST_TAIL = END_SIZE + 0xffff;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t byte = width; byte-- > 0;) {
        value = value << 8 | std::uint8_t(bytes[at + byte]);
    }
    return value;
}

/// Told by the end of an archive, before its directory is read: any end record there that could
/// be taken for the archive's own, one whose directory lies within the archive before it, must
/// claim few entries in a small directory. The game writes no archive of the larger form, whose
/// count is elsewhere.
bool ClaimsSmallDirectory(std::string_view tail, std::uint64_t archiveSize) {
    const std::uint64_t tailStart = archiveSize - tail.size();
    for (std::size_t at = tail.find(END_SIGNATURE); at != std::string_view::npos;
         at = tail.find(END_SIGNATURE, at + 1)) {
        if (at + END_SIZE > tail.size()) {
            break;
        }
        const bool isLarger =
            at >= LOCATOR_SIZE &&
            tail.substr(at - LOCATOR_SIZE, LOCATOR_SIGNATURE.size()) == LOCATOR_SIGNATURE;
        if (isLarger) {
            return false;
        }
        const std::uint64_t size = LittleEndian(tail, at + 12, 4);
        const std::uint64_t offset = LittleEndian(tail, at + 16, 4);
        if (offset + size > tailStart + at) {
            continue;
        }
        if (LittleEndian(tail, at + 8, 2) > Zip::MOST_ENTRIES ||
            LittleEndian(tail, at + 10, 2) > Zip::MOST_ENTRIES || size > Zip::LARGEST_DIRECTORY) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> TailOfFile(const std::string& path, std::uint64_t& size) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return std::nullopt;
    }
    size = std::uint64_t(file.tellg());
    std::string tail(std::min<std::uint64_t>(size, LONGEST_TAIL), '\0');
    file.seekg(std::streamoff(size - tail.size()));
    return file.read(tail.data(), std::streamsize(tail.size())) ? std::optional(tail)
                                                                : std::nullopt;
}

/// Told by the archive's directory, before anything is inflated.
bool IsInProportion(zip_t* archive) {
    constexpr zip_uint64_t SIZES = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > zip_int64_t(Zip::MOST_ENTRIES)) {
        return false;
    }
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 ||
            (stat.valid & SIZES) != SIZES) {
            return false;
        }
        if (stat.size > SMALL_ENTRY && stat.size / MOST_INFLATION > stat.comp_size) {
            return false;
        }
        total += std::min(stat.size, LARGEST_TOTAL + 1);
        if (total > LARGEST_TOTAL) {
            return false;
        }
    }
    return true;
}

/// One entry of an archive. A stored entry reads from anywhere at once; an inflated one goes back
/// by starting again, and forward by reading on.
class EntryStream final : public ByteStream {
public:
    EntryStream(zip_t* archive, const zip_stat_t& stat)
        : archive(archive),
          index(stat.index),
          size(stat.size),
          isStored((stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method == ZIP_CM_STORE &&
                   (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
                   stat.encryption_method == ZIP_EM_NONE) {}
    ~EntryStream() override { Close(); }

    bool Begin() {
        Close();
        position = 0;
        file = zip_fopen_index(archive, index, 0);
        return file != nullptr;
    }

    std::size_t Size() const override { return size; }

    std::size_t Read(char* into, std::size_t count) override {
        const zip_int64_t read =
            file ? zip_fread(file, into, std::min(count, size - position)) : -1;
        if (read <= 0) {
            return 0;
        }
        position += std::size_t(read);
        return std::size_t(read);
    }

    bool Seek(std::size_t offset) override {
        offset = std::min(offset, size);
        // A failed seek would spoil the entry's reading for good, so only a stored one tries.
        if (isStored) {
            const bool isSought = file && zip_fseek(file, zip_int64_t(offset), SEEK_SET) == 0;
            position = isSought ? offset : position;
            return isSought;
        }
        if (offset < position && !Begin()) {
            return false;
        }
        char skipped[SKIP_BYTES];
        while (position < offset) {
            if (Read(skipped, std::min(sizeof skipped, offset - position)) == 0) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr std::size_t SKIP_BYTES = 16 << 10;

    void Close() {
        if (file) {
            zip_fclose(std::exchange(file, nullptr));
        }
    }

    zip_t* archive;
    zip_uint64_t index;
    std::size_t size;
    bool isStored;
    zip_file_t* file = nullptr;
};

}  // namespace

std::unique_ptr<Zip> Zip::FromFile(const std::string& path) {
    std::uint64_t size = 0;
    const std::optional<std::string> tail = TailOfFile(path, size);
    if (!tail || !ClaimsSmallDirectory(*tail, size)) {
        return nullptr;
    }
    auto result = std::make_unique<Zip>();
    result->archive.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    return result->archive && IsInProportion(result->archive.get()) ? std::move(result) : nullptr;
}

std::unique_ptr<Zip> Zip::FromBytes(std::string bytes) {
    const std::string_view whole = bytes;
    if (!ClaimsSmallDirectory(whole.substr(whole.size() - std::min(whole.size(), LONGEST_TAIL)),
                              whole.size())) {
        return nullptr;
    }
    auto result = std::make_unique<Zip>();
    result->bytes = std::move(bytes);
    zip_source_t* source =
        zip_source_buffer_create(result->bytes.data(), result->bytes.size(), 0, nullptr);
    result->archive.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
    if (!result->archive) {
        zip_source_free(source);
        return nullptr;
    }
    return IsInProportion(result->archive.get()) ? std::move(result) : nullptr;
}

std::string Zip::Create(const std::map<std::string, std::string>& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> output(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    zip_source_keep(output.get());
    // Until it is closed, an archive that fails is thrown away unwritten.
    std::unique_ptr<zip_t, Discard> archive(
        zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr));
    if (!archive) {
        throw std::runtime_error("could not start an archive");
    }
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that the archive refused is still ours.
            zip_source_free(source);
            throw std::runtime_error("an archive cannot hold an entry named " + name);
        }
        const bool isPacked = name.ends_with(".png") || name.ends_with(".ogg");
        zip_set_file_compression(archive.get(), index, isPacked ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_dostime(archive.get(), index, 0, DOS_DATE_1980, 0);
    }
    if (zip_close(archive.get()) != 0) {
        throw std::runtime_error("could not write an archive");
    }
    archive.release();
    zip_stat_t stat;
    if (zip_source_stat(output.get(), &stat) != 0) {
        throw std::runtime_error("could not write an archive");
    }
    std::string result(stat.size, '\0');
    zip_source_open(output.get());
    zip_source_read(output.get(), result.data(), result.size());
    zip_source_close(output.get());
    return result;
}

Zip::~Zip() = default;

std::size_t Zip::EntryCount() const {
    return std::size_t(std::max<zip_int64_t>(0, zip_get_num_entries(archive.get(), 0)));
}

void Zip::Discard::operator()(zip* archive) const {
    zip_discard(archive);
}

std::unique_ptr<ByteStream> Zip::Open(const std::string& entry) const {
    zip_stat_t stat;
    if (zip_stat(archive.get(), entry.c_str(), 0, &stat) != 0) {
        return nullptr;
    }
    auto stream = std::make_unique<EntryStream>(archive.get(), stat);
    return stream->Begin() ? std::move(stream) : nullptr;
}

std::optional<std::string> Zip::Read(const std::string& entry, std::size_t largest) const {
    zip_stat_t stat;
    if (zip_stat(archive.get(), entry.c_str(), 0, &stat) != 0 || stat.size > largest) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive.get(), stat.index, 0);
    if (!file) {
        return std::nullopt;
    }
    // Reading past the end is what makes the library test the checksum.
    std::string content(stat.size + 1, '\0');
    const bool isWhole = zip_fread(file, content.data(), content.size()) == zip_int64_t(stat.size);
    content.pop_back();
    return zip_fclose(file) == 0 && isWhole ? std::optional(std::move(content)) : std::nullopt;
}

}  // namespace Ovlo
