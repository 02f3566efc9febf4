/*
 * Checks round trips through both ciphers, the refusal of damaged or foreign values, and the flag
 * for a known tag without a key. Make returns encryptors that hold the same two keys and differ in
 * the tag they encrypt with, so a value from one can be opened by another.
 */
#include "components/os_crypt/async/common/encryptor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace os_crypt_async {
namespace {

Encryptor::Key GcmKey(uint8_t fill) {
  return Encryptor::Key(std::vector<uint8_t>(32, fill), Algorithm::kAES256GCM);
}
Encryptor::Key CbcKey(uint8_t fill) {
  return Encryptor::Key(std::vector<uint8_t>(16, fill), Algorithm::kAES128CBC);
}

// `encrypt_with` must be "v10", "ts1" or empty, or the constructor's CHECK ends the test.
Encryptor Make(std::string encrypt_with,
               std::set<std::string, std::less<>> unavailable = {}) {
  Encryptor::KeyRing keys;
  keys.emplace("v10", CbcKey(1));
  keys.emplace("ts1", GcmKey(2));
  return Encryptor(std::move(keys), std::move(encrypt_with),
                   std::move(unavailable));
}

TEST(EncryptorTest, EncryptsUnderTheChosenTagAndDecryptsByTag) {
  for (const char* tag : {"ts1", "v10"}) {
    Encryptor encryptor = Make(tag);
    // The lengths probe the CBC padding: 0 bytes become one block, 1 byte also one, and 16 bytes
    // become two.
    for (std::string plaintext : {"", "a", "sixteen bytes..!", "longer text "
                                  "that spans several blocks of the cipher"}) {
      std::string ciphertext;
      ASSERT_TRUE(encryptor.EncryptString(plaintext, &ciphertext)) << tag;
      EXPECT_TRUE(ciphertext.starts_with(tag)) << tag;
      std::string back;
      ASSERT_TRUE(encryptor.DecryptString(ciphertext, &back)) << tag;
      EXPECT_EQ(back, plaintext) << tag;
      // Any encryptor with the key reads it, whichever key it encrypts with.
      ASSERT_TRUE(Make(tag == std::string("ts1") ? "v10" : "ts1")
                      .DecryptString(ciphertext, &back));
      EXPECT_EQ(back, plaintext);
    }
  }
  std::string a;
  std::string b;
  // Compared for "ts1" alone: under the fixed IV of "v10", equal texts give equal values.
  ASSERT_TRUE(Make("ts1").EncryptString("same", &a));
  ASSERT_TRUE(Make("ts1").EncryptString("same", &b));
  EXPECT_NE(a, b) << "a fresh nonce each time";
}

TEST(EncryptorTest, RefusesWhatItCannotRead) {
  Encryptor encryptor = Make("ts1");
  std::string good;
  ASSERT_TRUE(encryptor.EncryptString("secret", &good));
  std::string tampered = good;
  // The last byte belongs to the GCM tag, so only the authentication step can notice the flipped
  // bit.
  tampered.back() ^= 1;
  Encryptor::KeyRing other_keys;
  other_keys.emplace("ts1", GcmKey(9));
  Encryptor other(std::move(other_keys), "ts1", {});
  // These fail at different points: "", "v11" and "TS1" match no tag, "ts1" and "ts1short" leave 0
  // and 5 of the 28 bytes needed, `tampered` fails authentication, and "v10abc" leaves 3 bytes,
  // which is no whole block.
  const std::string kBad[] = {"", "ts1", "ts1short", tampered, "v10abc",
                              "v11" + good.substr(3), "TS1" + good.substr(3)};
  for (const std::string& value : kBad) {
    // Filled beforehand, so that an output the call did not clear would show.
    std::string plaintext = "left over";
    Encryptor::DecryptFlags flags;
    EXPECT_FALSE(encryptor.DecryptString(value, &plaintext, &flags)) << value;
    EXPECT_TRUE(plaintext.empty()) << value;
    EXPECT_FALSE(flags.temporarily_unavailable) << value;
  }
  std::string plaintext;
  EXPECT_FALSE(other.DecryptString(good, &plaintext));
}

TEST(EncryptorTest, KnownTagWithoutKeyIsTemporarilyUnavailable) {
  std::string ts1_value;
  ASSERT_TRUE(Make("ts1").EncryptString("secret", &ts1_value));
  Encryptor::KeyRing keys;
  keys.emplace("v10", CbcKey(1));
  Encryptor without_ts1(std::move(keys), "v10", {"ts1"});
  std::string plaintext;
  Encryptor::DecryptFlags flags;
  EXPECT_FALSE(without_ts1.DecryptString(ts1_value, &plaintext, &flags));
  EXPECT_TRUE(flags.temporarily_unavailable);
  // The same `flags` is passed again, so this also shows that each call resets it.
  EXPECT_FALSE(without_ts1.DecryptString("xyz", &plaintext, &flags));
  EXPECT_FALSE(flags.temporarily_unavailable);

  Encryptor nothing;
  EXPECT_FALSE(nothing.IsEncryptionAvailable());
  EXPECT_FALSE(nothing.EncryptString("x", &plaintext));
  Encryptor clone = Make("ts1").Clone();
  EXPECT_EQ(clone.provider_for_encryption(), "ts1");
  EXPECT_TRUE(clone.DecryptString(ts1_value, &plaintext));
}

}  // namespace
}  // namespace os_crypt_async
