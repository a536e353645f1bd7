/*
 * Holds key derivation, HMAC, DES-CBC and Base64 against known outputs and against input they must
 * refuse. A result is either bytes or an error, so the tests check that it is true before they
 * compare its bytes, often as hex to keep a mismatch readable. The DES tests share one key, vector
 * and plain text. Encrypting or encoding a list of pieces must give the same output as the joined
 * bytes.
 */
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar::platform::crypto;
using namespace std::string_literals;

namespace {

// Takes two digits at a time and drops an odd last one, so "abc" gives the single byte 0xab.
// std::stoi throws if a pair does not start with a hex digit.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    static const char* DIGITS = "0123456789abcdef";
    std::string hex;
    // The byte must be unsigned: where char is signed, 0xe5 would be negative, and shifting it
    // would index before the table.
    for (const unsigned char byte : bytes) {
        // The high half comes first: 0xe5 gives 14 and then 5, written "e5".
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0xf];
    }
    return hex;
}

std::string Filled(char byte, size_t count) {
    return std::string(count, byte);
}

const std::string DES_KEY = FromHex("0123456789abcdef");
const std::string DES_IV = FromHex("1234567890abcdef");
// The trailing space matters: it makes the text 24 bytes long, exactly three DES blocks.
const std::string DES_PLAIN = "Now is the time for all ";
// These 48 digits are the three blocks of text alone, without the block that padding adds.
const std::string DES_CIPHER = "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6";

} // namespace

TEST(Crypto, Pbkdf2HmacSha1MatchesPublishedVectors) {
    struct Case {
        std::string Password, Salt;
        int Iterations;
        size_t Length;
        std::string Key;
    };
    // SHA-1 yields 20 bytes at a time, so the 25-byte key needs a second block, of which 5 bytes
    // are used. The last row needs its s suffixes: without them the password would end at its zero
    // byte, as "pass".
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        const auto key = Pbkdf2HmacSha1(c.Password, c.Salt, c.Iterations, c.Length);
        ASSERT_TRUE(key) << key.Error();
        EXPECT_EQ(ToHex(key.Bytes()), c.Key) << c.Password << " / " << c.Iterations;
    }
    // Zero iterations and zero length count as failures, not as requests for an empty key.
    EXPECT_FALSE(Pbkdf2HmacSha1("password", "salt", 0, 8));
    EXPECT_FALSE(Pbkdf2HmacSha1("password", "salt", 1, 0));
}

TEST(Crypto, HmacSha1MatchesPublishedVectors) {
    struct Case {
        std::string Key, Data, Mac;
    };
    // The keys fall on both sides of SHA-1's 64-byte block. Those of 4, 20 and 25 bytes are filled
    // up with zeros, while the 80-byte ones are hashed down to 20 bytes first.
    const std::vector<Case> cases = {
        {Filled('\x0b', 20), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {Filled('\xaa', 20), Filled('\xdd', 50), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Filled('\xcd', 50),
         "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {Filled('\x0c', 20), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {Filled('\xaa', 80), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {Filled('\xaa', 80), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const auto& c : cases) {
        const auto mac = HmacSha1(c.Key, c.Data);
        ASSERT_TRUE(mac) << mac.Error();
        EXPECT_EQ(ToHex(mac.Bytes()), c.Mac) << c.Data;
    }
}

TEST(Crypto, DesCbcMatchesTheClassicVectorAndPadsWithOneMoreBlock) {
    const auto cipher = DesCbcEncrypt(DES_PLAIN, DES_KEY, DES_IV);
    ASSERT_TRUE(cipher) << cipher.Error();
    // PKCS#7 always adds at least one byte. The 24 plain bytes already fill their blocks, so a
    // whole block of padding follows and the cipher is 32 bytes long.
    ASSERT_EQ(cipher.Bytes().size(), DES_PLAIN.size() + DES_BLOCK_SIZE);
    // Only the first 24 bytes are compared, as the known cipher has no padding block.
    EXPECT_EQ(ToHex(cipher.Bytes()).substr(0, DES_CIPHER.size()), DES_CIPHER);

    const auto plain = DesCbcDecrypt(cipher.Bytes(), DES_KEY, DES_IV);
    ASSERT_TRUE(plain) << plain.Error();
    EXPECT_EQ(plain.Bytes(), DES_PLAIN);

    // Empty text still becomes one block, all of it padding, and decrypting must bring back empty
    // text.
    const auto empty = DesCbcEncrypt("", DES_KEY, DES_IV);
    ASSERT_TRUE(empty) << empty.Error();
    EXPECT_EQ(empty.Bytes().size(), DES_BLOCK_SIZE);
    EXPECT_EQ(DesCbcDecrypt(empty.Bytes(), DES_KEY, DES_IV).Bytes(), "");
}

TEST(Crypto, DesCbcOverPiecesIsTheCipherOfTheirJoinedBytes) {
    const std::string whole = DesCbcEncrypt(DES_PLAIN, DES_KEY, DES_IV).Bytes();
    // A view, because substr on the string itself would make temporary strings that the list of
    // pieces would outlive. The cuts below fall after bytes 3, 8 and 21.
    const std::string_view plain = DES_PLAIN;
    // Cuts inside a block, at a block's end, and empty pieces.
    const std::vector<std::string_view> pieces = {
        plain.substr(0, 3), {}, plain.substr(3, 5), plain.substr(8, 13), plain.substr(21), {}};
    const auto cipher = DesCbcEncrypt(pieces, DES_KEY, DES_IV);
    ASSERT_TRUE(cipher) << cipher.Error();
    EXPECT_EQ(ToHex(cipher.Bytes()), ToHex(whole));
    // The form that takes pieces has to check the key length too; 7 bytes are one short.
    EXPECT_FALSE(DesCbcEncrypt(pieces, DES_KEY.substr(0, 7), DES_IV));
}

TEST(Crypto, DesCbcRefusesWhatItCannotUndo) {
    const std::string cipher = DesCbcEncrypt(DES_PLAIN, DES_KEY, DES_IV).Bytes();
    // Turns the last plain byte into 0, which no PKCS#7 padding ends with.
    std::string badPadding = cipher;
    // In CBC each decrypted block is XORed with the cipher block before it. Changing byte 23, the
    // last of the third block, thus changes the same bits in the last byte of the fourth. That
    // byte is the padding length 8, and 8 ^ 8 is 0.
    badPadding[badPadding.size() - DES_BLOCK_SIZE - 1] ^= '\x08';
    struct Case {
        const char* What;
        std::string Cipher, Key, Iv;
    };
    // Each row spoils one input and leaves the others valid, so a refusal can be put down to that
    // input.
    const std::vector<Case> cases = {
        {"bad padding", badPadding, DES_KEY, DES_IV},
        {"not whole blocks", cipher.substr(0, cipher.size() - 1), DES_KEY, DES_IV},
        {"no blocks", "", DES_KEY, DES_IV},
        {"short key", cipher, DES_KEY.substr(0, 7), DES_IV},
        {"long vector", cipher, DES_KEY, DES_IV + "x"},
    };
    for (const auto& c : cases) {
        const auto plain = DesCbcDecrypt(c.Cipher, c.Key, c.Iv);
        EXPECT_FALSE(plain) << c.What;
        EXPECT_FALSE(plain.Error().empty()) << c.What;
        // A refusal hands out no bytes, even for bad padding, which shows only after decrypting. A
        // caller can't mistake leftovers for the plain text.
        EXPECT_TRUE(plain.Bytes().empty()) << c.What;
    }
    EXPECT_FALSE(DesCbcEncrypt(DES_PLAIN, DES_KEY.substr(0, 7), DES_IV));
}

TEST(Base64, MatchesPublishedVectorsBothWays) {
    // The lengths run from 0 to 6, so each remainder of three occurs: one byte over ends in "==",
    // two end in "=", and none needs no padding.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        const auto decoded = Base64Decode(text);
        ASSERT_TRUE(decoded) << text << ": " << decoded.Error();
        EXPECT_EQ(decoded.Bytes(), bytes);
    }
    // Runs through all 256 byte values, including zero and those above 127, which are negative
    // where char is signed.
    std::string everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte += static_cast<char>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(everyByte)).Bytes(), everyByte);
}

TEST(Base64, PiecesEncodeAsTheirJoinedBytes) {
    // Cuts at every place within and between groups of three, and empty pieces.
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {""},
        {"", "f", ""},
        {"f", "o"},
        {"f", "o", "o"},
        {"fo", "ob"},
        {"foo", "bar"},
        {"fooba", "r"},
        {"f", "oobar"},
        {"fo", "", "o", "bar"},
        {"tstSalt", "\x01\xff\x80 cipher"},
    };
    // Matched to the cases by index, so a new case needs its text at the same place here. In the
    // last one the final "t" of "tstSalt" shares a group with the next two bytes, which gives
    // "dAH/".
    const std::vector<std::string> expected = {
        "",
        "",
        "Zg==",
        "Zm8=",
        "Zm9v",
        "Zm9vYg==",
        "Zm9vYmFy",
        "Zm9vYmFy",
        "Zm9vYmFy",
        "Zm9vYmFy",
        "dHN0U2FsdAH/gCBjaXBoZXI=",
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Base64Encode(cases[i]), expected[i]) << "case " << i;
}

TEST(Base64, RefusesMalformedText) {
    // Several of these have a length divisible by four, so counting characters does not catch
    // them: " Zg=" has a space, "Zm9v!A==" a foreign character, and "Zg==Zg==" padding in the
    // middle. The s suffix keeps the zero byte in the last one.
    const std::vector<std::string> texts = {
        "Zg=", "Zg", "Z===", "====", "Zm9v!A==", "Zg==Zg==", " Zg=", "Zm9\nYmFy", "Zg\0="s};
    for (const auto& text : texts) {
        const auto decoded = Base64Decode(text);
        EXPECT_FALSE(decoded) << text;
        EXPECT_FALSE(decoded.Error().empty()) << text;
    }
}
