#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Ovlo {

/// Bytes read in turn from somewhere, that can also be read again from any place.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual std::size_t Size() const = 0;
    std::size_t Tell() const { return position; }
    /// Fewer than `count` only at the end, or where the bytes are damaged.
    virtual std::size_t Read(char* into, std::size_t count) = 0;
    /// Goes no further than the end; false where the bytes cannot be reached.
    virtual bool Seek(std::size_t offset) = 0;

protected:
    std::size_t position = 0;
};

/// Bytes in memory, which must outlive it.
class HeldBytes final : public ByteStream {
public:
    explicit HeldBytes(std::string_view bytes) : bytes(bytes) {}

    std::size_t Size() const override { return bytes.size(); }
    std::size_t Read(char* into, std::size_t count) override {
        const std::size_t read = bytes.copy(into, count, position);
        position += read;
        return read;
    }
    bool Seek(std::size_t offset) override {
        position = std::min(offset, bytes.size());
        return true;
    }

private:
    std::string_view bytes;
};

}  // namespace Ovlo
