/*
 * Computes SHA-256 digests with OpenSSL and spells them as 64 hexadecimal digits, in one call or
 * over bytes that arrive in parts. For the latter, the constructor starts a digest in a context
 * that the header only declares, Add feeds it, and Hex finishes a copy of it.
 */
#include "engine/crypto/Hash.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Ovlo {

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // Two digits per byte keep the leading zeros: 0x0a gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

struct Sha256::Context {
    struct Free {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    std::unique_ptr<EVP_MD_CTX, Free> state{EVP_MD_CTX_new()};
};

Sha256::Sha256() : context(std::make_unique<Context>()) {
    EVP_DigestInit_ex(context->state.get(), EVP_sha256(), nullptr);
}

// Defined here, where Context is complete, since the unique_ptr must be able to delete it.
Sha256::~Sha256() = default;

void Sha256::Add(std::string_view bytes) {
    EVP_DigestUpdate(context->state.get(), bytes.data(), bytes.size());
}

std::string Sha256::Hex() const {
    // The running state stays as it was, so that more may be added.
    const std::unique_ptr<EVP_MD_CTX, Context::Free> copy(EVP_MD_CTX_new());
    EVP_MD_CTX_copy_ex(copy.get(), context->state.get());
    unsigned char digest[SHA256_DIGEST_LENGTH];
    unsigned int length = 0;
    EVP_DigestFinal_ex(copy.get(), digest, &length);
    return fmt::format("{:02x}", fmt::join(digest, digest + length, ""));
}

}  // namespace Ovlo
