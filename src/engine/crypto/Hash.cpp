#include "engine/crypto/Hash.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace Ovlo {

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Ovlo
