/*
 * Wraps OpenSSL calls so that they take and return strings of raw bytes. Input that cannot be
 * decoded or decrypted comes back as an empty optional, while a failure reported to Check throws.
 * Password hashing builds on the other helpers: random salt, scrypt, Base64 for storing, and a
 * comparison in constant time.
 */
#include "service/support/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Ovlo::Server::Crypto {
namespace {

constexpr std::string_view BASE64_DIGITS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t AES_BLOCK = 16;
constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t PASSWORD_HASH_BYTES = 32;
// With the block size below, scrypt needs 128 * 8 * 16384 bytes, or 16 MiB. Neither value is
// stored with a hash, so changing one makes existing hashes stop matching.
constexpr std::uint64_t SCRYPT_COST = 1 << 14;
constexpr std::uint64_t SCRYPT_BLOCK = 8;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Check(int result) {
    if (result != 1) {
        throw std::runtime_error("OpenSSL failed");
    }
}

std::string Scrypt(std::string_view password, std::string_view salt) {
    std::string hash(PASSWORD_HASH_BYTES, '\0');
    Check(EVP_PBE_scrypt(password.data(), password.size(), In(salt), salt.size(), SCRYPT_COST,
                         SCRYPT_BLOCK, 1, 0, Out(hash), hash.size()));
    return hash;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes begun take 4 digits, and EVP_EncodeBlock adds a closing NUL: 4 bytes need 8 +
    // 1. The resize drops the NUL again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // For a text of nothing but "=", the search gives npos, and adding 1 wraps to 0, so no digits
    // remain.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 ||
        digits.find_first_not_of(BASE64_DIGITS) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Size(text)) != Size(bytes)) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts padding as zero bytes. "TQ==" decodes to 3 bytes, and cutting 2
    // leaves "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Sha512(std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha512()), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha512(), nullptr));
    return digest;
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key,
                                   std::string_view iv) {
    // OpenSSL takes both as bare pointers and reads 16 bytes from each, so the sizes must be
    // checked here.
    if (key.size() != AES_BLOCK || iv.size() != AES_BLOCK) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv)));

    // EVP_DecryptUpdate may need up to one block more room than its input.
    std::string plain(cipher.size() + AES_BLOCK, '\0');
    int head = 0;
    int tail = 0;
    // The final step writes behind the first part and fails if the padding is wrong or the input
    // is no whole number of blocks.
    if (EVP_DecryptUpdate(context.get(), Out(plain), &head, In(cipher), Size(cipher)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Out(plain) + head, &tail) != 1) {
        return std::nullopt;
    }
    plain.resize(head + tail);
    return plain;
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Size(bytes)));
    return bytes;
}

// The alphabet must not be empty, or the loop would never end. A round may yield too few
// characters or too many, hence the repetition and the final cut.
std::string RandomText(std::size_t length, std::string_view alphabet) {
    std::string text;
    while (text.size() < length) {
        // Bytes beyond the alphabet are dropped, since folding them in would favour its start.
        for (const unsigned char byte : RandomBytes(length)) {
            if (byte < alphabet.size()) {
                text += alphabet[byte];
            }
        }
    }
    return text.substr(0, length);
}

std::string HashPassword(std::string_view password) {
    const std::string salt = RandomBytes(SALT_BYTES);
    return ToBase64(salt + Scrypt(password, salt));
}

bool MatchesPassword(std::string_view password, std::string_view hashed) {
    // Malformed text becomes an empty string, which cannot equal the rebuilt value, as that holds
    // at least the 32 bytes of the hash.
    const std::string stored = FromBase64(hashed).value_or("");
    const std::string salt = stored.substr(0, SALT_BYTES);
    return SameSecret(stored, salt + Scrypt(password, salt));
}

}  // namespace Ovlo::Server::Crypto
