/*
 * Exercises the seed words, the key derivation and the signing through their public functions.
 * Random seeds go round trip, fixed vectors pin exact bytes, and bad words or keys check both the
 * false result and the state of the output argument. The derivation test also has OpenSSL verify a
 * signature made with the derived pair.
 */
#include "components/pelva_sync/crypto/crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/rand_util.h"
#include "base/strings/string_number_conversions.h"
#include "base/test/scoped_log_capture.h"

namespace pelva_sync::crypto {
namespace {

std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  // A gtest ASSERT cannot stand in a function that returns a value, so a bad literal is reported
  // here and the test runs on.
  EXPECT_TRUE(base::HexStringToBytes(hex, &bytes)) << hex;
  return bytes;
}

std::vector<uint8_t> Bytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(SyncCryptoTest, WordsRoundTripRandomSeeds) {
  for (int i = 0; i < 64; ++i) {
    std::vector<uint8_t> seed(kSeedSize);
    base::RandBytes(seed);
    std::string words = PassphraseFromBytes32(seed);
    // 32 bytes are 256 bits, and 8 checksum bits make 264; at 11 bits a word that is 24 words with
    // 23 blanks between them.
    EXPECT_EQ(std::count(words.begin(), words.end(), ' '), 23) << words;
    std::vector<uint8_t> back;
    ASSERT_TRUE(MnemonicToBytes32(words, &back)) << words;
    EXPECT_EQ(back, seed) << words;
  }
}

TEST(SyncCryptoTest, MnemonicToBytes32FillsAndReportsFailure) {
  // Three stale bytes show that the old content is replaced and not kept or appended to.
  std::vector<uint8_t> bytes = {1, 2, 3};
  // Twelve words carry 16 bytes; the rest stays zero.
  ASSERT_TRUE(MnemonicToBytes32(
      "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong", &bytes));
  // Eleven times "zoo" (index 2047, all ones) gives 121 one bits, and the first 7 bits of "wrong"
  // complete the 128. Its last 4 bits are the checksum.
  std::vector<uint8_t> expected(16, 0xff);
  expected.resize(kSeedSize, 0);
  EXPECT_EQ(bytes, expected);

  base::test::ScopedLogCapture log;
  EXPECT_FALSE(MnemonicToBytes32("zoo zoo zoo", &bytes));
  // The 0xff bytes of the first call are gone although the second one failed, since the vector is
  // zeroed before decoding.
  EXPECT_EQ(bytes, std::vector<uint8_t>(kSeedSize, 0));
  EXPECT_TRUE(log.Contains("bip39_mnemonic_to_bytes failed"));
  // The words are the secret itself, so the log line may name the failure but not quote the input.
  EXPECT_FALSE(log.Contains("zoo"));
}

// RFC 8032, section 7.1, TEST 1.
TEST(SyncCryptoTest, SignEd25519MatchesRfc8032) {
  std::vector<uint8_t> private_key = FromHex(
      "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60"
      "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  std::vector<uint8_t> signature;
  // TEST 1 signs the empty message, so this also covers a span without bytes.
  ASSERT_TRUE(SignEd25519({}, private_key, &signature));
  EXPECT_EQ(base::HexEncode(signature),
            "E5564300C360AC729086E2CC806E828A84877F1EB8E5D974D873E06522490155"
            "5FB8821590A33BACC61E39701CF9B46BD25BF5F0595BBE24655141438E7A100B");
}

TEST(SyncCryptoTest, SignEd25519RefusesMalformedKeys) {
  std::vector<uint8_t> private_key = FromHex(
      "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60"
      "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  std::vector<uint8_t> wrong_public = private_key;
  // One flipped bit keeps the size and the seed valid, so only the comparison with the computed
  // public key can refuse this one.
  wrong_public.back() ^= 1;
  const std::vector<uint8_t> kBad[] = {
      {},
      std::vector<uint8_t>(private_key.begin(), private_key.begin() + 32),
      wrong_public,
  };
  for (const std::vector<uint8_t>& key : kBad) {
    // A marker value: a refused key must leave the caller's signature alone.
    std::vector<uint8_t> signature = {7};
    EXPECT_FALSE(SignEd25519(Bytes("m"), key, &signature)) << key.size();
    EXPECT_EQ(signature, std::vector<uint8_t>{7});
  }
}

// The answer pinned from `openssl kdf -keylen 32 -kdfopt digest:SHA512
// -kdfopt hexkey:0001..1f -kdfopt hexsalt:a0a1..af (x4) -kdfopt
// info:sync-auth-key HKDF`.
TEST(SyncCryptoTest, DerivesKeysByHkdfSha512) {
  std::vector<uint8_t> seed(32);
  for (size_t i = 0; i < seed.size(); ++i) {
    seed[i] = static_cast<uint8_t>(i);
  }
  std::vector<uint8_t> salt(64);
  for (size_t i = 0; i < salt.size(); ++i) {
    // Repeats a0 to af four times; i = 17, for example, gives 0xa1.
    salt[i] = static_cast<uint8_t>(0xa0 + i % 16);
  }
  std::vector<uint8_t> public_key;
  // Longer than a key and filled with a pattern, so that leftovers of the old content would show
  // in the size and in the second half.
  std::vector<uint8_t> private_key(100, 0x55);
  ASSERT_TRUE(DeriveSigningKeysFromSeed(seed, salt, Bytes("sync-auth-key"),
                                        &public_key, &private_key));
  ASSERT_EQ(public_key.size(), kEd25519PublicKeySize);
  ASSERT_EQ(private_key.size(), kEd25519PrivateKeySize);
  EXPECT_EQ(base::HexEncode(base::span<const uint8_t>(private_key).first(32)),
            "5A404FA41746D248367D8EBCCF6B5BD647250F64F84FFF9EE1558DDD835B5F26");
  // The second half of the private key has to be the public key, or SignEd25519 would refuse the
  // pair.
  EXPECT_EQ(std::vector<uint8_t>(private_key.begin() + 32, private_key.end()),
            public_key);

  // OpenSSL, handed the public key alone, verifies what the pair signs.
  std::vector<uint8_t> message = Bytes("1652140800000");
  std::vector<uint8_t> signature;
  ASSERT_TRUE(SignEd25519(message, private_key, &signature));
  EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                              public_key.data(),
                                              public_key.size());
  ASSERT_TRUE(key);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ASSERT_EQ(EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key), 1);
  EXPECT_EQ(EVP_DigestVerify(ctx, signature.data(), signature.size(),
                             message.data(), message.size()),
            1);
  EVP_MD_CTX_free(ctx);
  EVP_PKEY_free(key);

  // Another seed, other keys.
  seed[0] ^= 1;
  std::vector<uint8_t> other_public;
  std::vector<uint8_t> other_private;
  ASSERT_TRUE(DeriveSigningKeysFromSeed(seed, salt, Bytes("sync-auth-key"),
                                        &other_public, &other_private));
  // A single changed bit of the seed is enough to give an unrelated HKDF output and with it
  // another pair.
  EXPECT_NE(other_public, public_key);
}

}  // namespace
}  // namespace pelva_sync::crypto
