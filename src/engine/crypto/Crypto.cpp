/*
 * Wraps OpenSSL's encryption, hashing, Base64 and random numbers in functions that take and return
 * byte strings. Each result is first sized for the most that the library may write, then cut to
 * the real length where that differs. Library failures and wrong key sizes throw through `Check`,
 * whereas malformed Base64 gives nothing.
 */
#include "engine/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace Ovlo::Crypto {

namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool isDone, const char* problem) {
    if (!isDone) {
        throw std::runtime_error(problem);
    }
}

}  // namespace

std::string EncryptAes128Cbc(std::string_view plain, std::string_view key, std::string_view iv) {
    Check(key.size() == AES_BLOCK_BYTES && iv.size() == AES_BLOCK_BYTES, "bad AES key or IV");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes get a buffer of 36 and
    // leave 32, and a full 16 also become 32.
    std::string cipher(plain.size() + AES_BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    Check(context && EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, In(key), In(iv)) &&
              EVP_EncryptUpdate(context, Out(cipher), &body, In(plain), int(plain.size())) &&
              EVP_EncryptFinal_ex(context, Out(cipher) + body, &tail),
          "AES failed");
    cipher.resize(body + tail);
    return cipher;
}

std::string Sha512(std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha512()), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha512(), nullptr),
          "SHA-512 failed");
    return digest;
}

std::string ToBase64(std::string_view bytes) {
    // Four letters for each started group of three bytes, plus the closing zero that OpenSSL
    // writes but does not count: 5 bytes need 9, cut to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), int(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
    // OpenSSL takes padding anywhere for zeros, and leaves those in the result.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    const bool isWellFormed =
        digits.size() % 4 == 0 && padding <= 2 &&
        std::all_of(digits.begin(), digits.end() - padding,
                    [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; }) &&
        (padding == 0 || digits.back() == '=');
    if (!isWellFormed) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), int(digits.size())) < 0) {
        return std::nullopt;
    }
    // Each padding sign stands for one zero byte at the end: "QQ==" decodes to 3 bytes, of which 1
    // stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because OpenSSL may also report failure as -1, which would pass as true.
    Check(RAND_bytes(Out(bytes), int(count)) == 1, "the system has no randomness");
    return bytes;
}

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    // Version 4, variant 1.
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    // Read as unsigned bytes, so that values from 0x80 up print as two digits and not as negative
    // numbers.
    std::string text = fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
    // The positions count the hyphens already inserted, so they must go in ascending order to give
    // groups of 8, 4, 4, 4 and 12.
    for (const std::size_t hyphen : {8, 13, 18, 23}) {
        text.insert(hyphen, "-");
    }
    return text;
}

}  // namespace Ovlo::Crypto
