/*
 * Checks ciphers, digests and encodings against published test vectors, and identifiers against
 * their prescribed shape. Binary vectors are written as hex and turned into bytes by a small
 * helper. Malformed input is tried too: a wrong key throws, while bad Base64 gives no value.
 */
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Hash.h"

#include <gmock/gmock.h>

namespace Ovlo {
namespace {

// Reads two digits at a time, so "7e" becomes the byte 126. The text needs an even number of
// digits, as a lone last one would count as a byte of its own.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

TEST(Crypto, AesMatchesNist800_38A) {
    const std::string key = Bytes("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string cipher = Crypto::EncryptAes128Cbc(
        Bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"), key, iv);

    // The input is two blocks, and the second depends on the cipher of the first, so this covers
    // the chaining too. Only these 32 bytes are compared, because the third block is padding that
    // the vector does not include.
    EXPECT_EQ(cipher.substr(0, 32),
              Bytes("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
    EXPECT_EQ(cipher.size(), 48u) << "whole blocks gain one of padding";
    EXPECT_THROW(Crypto::EncryptAes128Cbc("x", "short", iv), std::runtime_error);
}

TEST(Crypto, Sha512MatchesFips180) {
    EXPECT_EQ(Crypto::Sha512("abc"),
              Bytes("ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                    "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"));
}

// A download is hashed as it arrives, in parts that the network decides.
TEST(Crypto, Sha256InPartsMatchesFips180) {
    // The empty part in the middle must leave the digest as it is for "abc" in one piece.
    Sha256 hash;
    for (const char* part : {"a", "", "bc"}) {
        hash.Add(part);
    }
    EXPECT_EQ(hash.Hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    hash.Add("d");
    EXPECT_EQ(hash.Hex(), Sha256Hex("abcd")) << "a look on the way changes nothing";
}

TEST(Crypto, Base64MatchesRfc4648AndRefusesStrays) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    EXPECT_EQ(Crypto::FromBase64("Zm9v\r\nYmFy"), "foobar");
    // In turn: padding left out, too much padding, padding alone, a letter after padding, a second
    // text after the first, a character of the URL alphabet, and a byte beyond ASCII. Line breaks,
    // as above, are the one kind of stray accepted here.
    for (const char* bad : {"Zg", "Z===", "====", "Zg=x", "Zg==Zg==", "Zm9-", "Zm9\xff"}) {
        EXPECT_EQ(Crypto::FromBase64(bad), std::nullopt) << bad;
    }
}

TEST(Crypto, UuidsAreRandomVersion4) {
    // The third group starts with the version, 4. The fourth starts with 8, 9, a or b, whose top
    // two bits are 10, the variant.
    EXPECT_THAT(Crypto::NewUuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-"
                                                         "[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Crypto::NewUuid(), Crypto::NewUuid());
}

}  // namespace
}  // namespace Ovlo
