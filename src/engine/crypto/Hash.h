#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Ovlo {

/// In lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);

/// The same, of bytes that come in parts, so that no part needs to wait for the others.
class Sha256 {
public:
    Sha256();
    ~Sha256();

    void Add(std::string_view bytes);
    /// Of all that was added.
    std::string Hex() const;

private:
    struct Context;
    std::unique_ptr<Context> context;
};

}  // namespace Ovlo
