#pragma once

#include <optional>
#include <string>
#include <string_view>

/// OpenSSL's primitives on strings of bytes.
namespace Ovlo::Server::Crypto {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

std::string Sha512(std::string_view bytes);

/// AES-128 in CBC mode with PKCS#7 padding.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key,
                                   std::string_view iv);

/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

std::string RandomBytes(std::size_t count);
std::string RandomText(std::size_t length, std::string_view alphabet);

/// A text that holds a fresh salt and the password's scrypt hash.
std::string HashPassword(std::string_view password);
bool MatchesPassword(std::string_view password, std::string_view hashed);

}  // namespace Ovlo::Server::Crypto
