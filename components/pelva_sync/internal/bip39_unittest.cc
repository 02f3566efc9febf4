/*
 * Pins the word list first, because each index the codec produces means something only relative to
 * that list. Reference vectors then run through encoding and decoding, followed by texts that must
 * be refused, entropy sizes that have no mnemonic, and direct lookups at the edges of the list.
 * The refusal test also checks that a failed decode writes nothing.
 */
#include "components/pelva_sync/internal/bip39.h"

#include <openssl/evp.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/string_number_conversions.h"
#include "components/pelva_sync/internal/bip39_english.h"

namespace pelva_sync::internal {
namespace {

std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  // Records a failure without ending the test, and names the literal that did not parse.
  EXPECT_TRUE(base::HexStringToBytes(hex, &bytes)) << hex;
  return bytes;
}

TEST(Bip39Test, WordListIsTheStandardList) {
  std::string joined;
  // The hash is taken over the words with a newline after each one, the last included; leaving
  // that one out would change the digest.
  for (std::string_view word : kBip39English) {
    joined.append(word);
    joined.push_back('\n');
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  ASSERT_TRUE(EVP_Digest(joined.data(), joined.size(), digest, &size,
                         EVP_sha256(), nullptr));
  // Fixes spelling and order together: one altered or swapped word gives another digest.
  EXPECT_EQ(base::HexEncode(digest, size),
            "2F5EED53A4727B4BF8880D8F3F199EFC90E58503646D9FF8EFF3A2ED3B24DBDA");
  for (size_t i = 1; i < kBip39English.size(); ++i) {
    // Strictly ascending order is what the binary search in WordIndex depends on; it also rules
    // out duplicates.
    EXPECT_LT(kBip39English[i - 1], kBip39English[i]) << i;
  }
}

// The reference vectors of the standard (entropy, mnemonic).
struct Vector {
  const char* entropy_hex;
  const char* mnemonic;
};
// To follow one by hand, take the entropy of 80 bytes: its first 11 bits are 10000000100, which is
// 1028, the index of "letter". Both the shortest and the longest entropy size occur.
constexpr Vector kVectors[] = {
    {"00000000000000000000000000000000",
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
     "abandon abandon about"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f",
     "legal winner thank year wave sausage worth useful legal winner thank "
     "yellow"},
    {"80808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice "
     "cage above"},
    {"ffffffffffffffffffffffffffffffff",
     "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
     "abandon abandon abandon abandon abandon art"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f",
     "legal winner thank year wave sausage worth useful legal winner thank "
     "year wave sausage worth useful legal winner thank year wave sausage "
     "worth title"},
    {"8080808080808080808080808080808080808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice "
     "cage absurd amount doctor acoustic avoid letter advice cage absurd "
     "amount doctor acoustic bless"},
    {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
     "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo "
     "zoo zoo zoo zoo zoo vote"},
    {"68a79eaca2324873eacc50cb9c6eca8cc68ea5d936f98787c60c7ebc74e6ce7c",
     "hamster diagram private dutch cause delay private meat slide toddler "
     "razor book happy fancy gospel tennis maple dilemma loan word shrug "
     "inflict delay length"},
    {"f585c11aec520db57dd353c69554b21a89b20fb0650966fa0a9d6f74fd989d8f",
     "void come effort suffer camp survey warrior heavy shoot primary clutch "
     "crush open amazing screen patrol group space point ten exist slush "
     "involve unfold"},
};

TEST(Bip39Test, ReferenceVectorsBothWays) {
  for (const Vector& v : kVectors) {
    std::vector<uint8_t> entropy = FromHex(v.entropy_hex);
    EXPECT_EQ(EntropyToMnemonic(entropy), v.mnemonic) << v.entropy_hex;
    // The room is 32 bytes for the 16-byte vectors too, so the return value, and not the size of
    // `out`, tells how many bytes count.
    std::vector<uint8_t> out(kMaxEntropyBytes, 0xaa);
    ASSERT_EQ(MnemonicToEntropy(v.mnemonic, out), entropy.size()) << v.mnemonic;
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + entropy.size()),
              entropy)
        << v.mnemonic;
  }
}

TEST(Bip39Test, RejectsWhatIsNoMnemonic) {
  // With " art" appended this is a valid mnemonic from the table above, so many of the texts below
  // are one small change away from a good one.
  const std::string kAbandon23 =
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
      "abandon abandon abandon abandon abandon";
  // The 27 words are a multiple of 3 and fail only on the limit of 24, while 13 words are within
  // the limits but no multiple of 3. The explicit length 15 in the last entry keeps the zero byte
  // and the word after it, which a plain literal would cut off.
  const std::string kBad[] = {
      "",
      " ",
      kAbandon23 + " abandon",    // checksum
      kAbandon23 + " Art",        // case
      kAbandon23 + "  art",       // empty word
      " " + kAbandon23 + " art",  // leading blank
      kAbandon23 + " art ",       // trailing blank
      kAbandon23 + " artx",       // unknown word
      kAbandon23 + "\tart",       // not a blank
      kAbandon23 + " art abandon abandon abandon",  // 27 words
      "abandon abandon abandon",  // too few
      "abandon abandon abandon abandon abandon abandon abandon abandon "
      "abandon abandon abandon abandon about",  // 13 words
      std::string("abandon\0abandon", 15),
  };
  for (const std::string& text : kBad) {
    std::vector<uint8_t> out(kMaxEntropyBytes, 0xaa);
    EXPECT_EQ(MnemonicToEntropy(text, out), 0u) << text;
    // The fill pattern must survive: even a text that fails only at the checksum leaves the output
    // as it was.
    EXPECT_EQ(out, std::vector<uint8_t>(kMaxEntropyBytes, 0xaa)) << text;
  }
  std::vector<uint8_t> short_out(16);
  // The text is valid and needs 32 bytes, so the 16 bytes of room are the sole reason for the 0.
  EXPECT_EQ(MnemonicToEntropy(kAbandon23 + " art", short_out), 0u);
}

TEST(Bip39Test, EntropyOfOtherSizesHasNoMnemonic) {
  // 4 and 12 are multiples of 4 but too short, 15 and 17 are off the step of 4, and 33 and 64
  // exceed the maximum of 32.
  for (size_t size : {0, 4, 12, 15, 17, 33, 64}) {
    EXPECT_EQ(EntropyToMnemonic(std::vector<uint8_t>(size, 1)), std::nullopt)
        << size;
  }
}

TEST(Bip39Test, WordLookups) {
  EXPECT_EQ(WordIndex("abandon"), 0);
  EXPECT_EQ(WordIndex("art"), 102);
  EXPECT_EQ(WordIndex("zoo"), 2047);
  // The lookup compares bytes and folds no case; upper-case letters sort before the whole list.
  EXPECT_EQ(WordIndex("Zoo"), -1);
  EXPECT_EQ(WordIndex(""), -1);
  // This sorts before the first word and "zzz" after the last, so the search ends at the two ends
  // of the list; the second must not be dereferenced.
  EXPECT_EQ(WordIndex("aaa"), -1);
  EXPECT_EQ(WordIndex("zzz"), -1);
  EXPECT_EQ(WordAt(2047), "zoo");
  // The list has 2048 words, so this is the first index past its end.
  EXPECT_EQ(WordAt(2048), std::nullopt);
}

}  // namespace
}  // namespace pelva_sync::internal
