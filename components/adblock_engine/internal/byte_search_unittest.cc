#include "components/adblock_engine/internal/byte_search.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace adblock::internal {
namespace {

// Every needle of a text and a few that are not in it, from every start, in
// texts short and long enough for each way of searching (padded copy,
// sixteen-byte blocks, the overlapping last block, byte by byte): the answer
// must be std::string_view::find's.
TEST(FindBytesTest, AgreesWithFind) {
  const std::string texts[] = {
      "",
      "a",
      "/ads/x/ads",
      "https://a.example/p?ad=1&ad=2",
      "https://ads.example.com/ads/banner/ads.js?x=/ads/",
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
      std::string("x\0y\0zz\0", 7) + std::string(40, '-') + "-/-",
  };
  const std::string extra[] = {"/ads/", "aab", "ab", "zz",
                               "-/-",   "q",   "",   std::string(64, 'a')};
  for (const std::string& text : texts) {
    std::vector<std::string> needles(std::begin(extra), std::end(extra));
    for (size_t i = 0; i < text.size(); ++i) {
      for (size_t len = 1; len <= 24 && i + len <= text.size(); len += 3)
        needles.push_back(text.substr(i, len));
    }
    for (const std::string& needle : needles) {
      for (size_t from = 0; from <= text.size() + 1; ++from) {
        ASSERT_EQ(FindBytes(text, needle, from),
                  std::string_view(text).find(needle, from))
            << "text \"" << text << "\" needle \"" << needle << "\" from "
            << from;
      }
    }
  }
}

// The word-at-a-time signature is the trigram-by-trigram one, at every length,
// and the lowered one is that of the lowered text.
TEST(ByteTrigramBitsTest, EveryLengthGivesTheOneByOneSignature) {
  const std::string text = "https://Ads.Example.com/a/B/\xC3\xA9/x?Q=1&r=2";
  for (size_t len = 0; len <= text.size(); ++len) {
    const std::string_view part(text.data(), len);
    TrigramBits expected = 0;
    std::string lowered;
    for (size_t i = 2; i < len; ++i) {
      expected |= TrigramBit(static_cast<unsigned char>(part[i - 2]),
                             static_cast<unsigned char>(part[i - 1]),
                             static_cast<unsigned char>(part[i]));
    }
    for (char c : part)
      lowered += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    EXPECT_EQ(ByteTrigramBits(part), expected) << len;
    EXPECT_EQ(LoweredTrigramBits(part), ByteTrigramBits(lowered)) << len;
  }
}

}  // namespace
}  // namespace adblock::internal
