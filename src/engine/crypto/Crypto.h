#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Ciphers and their encodings. Bytes travel in strings.
namespace Ovlo::Crypto {

constexpr std::size_t AES_BLOCK_BYTES = 16;

/// With PKCS#7 padding. Throws unless the key and the IV are one block each.
std::string EncryptAes128Cbc(std::string_view plain, std::string_view key, std::string_view iv);
std::string Sha512(std::string_view bytes);

/// The standard alphabet, with padding. Reading skips blanks, and gives nothing for other strays.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// These two must not be guessable, so they do not follow the run's seed.
std::string RandomBytes(std::size_t count);
std::string NewUuid();

}  // namespace Ovlo::Crypto
