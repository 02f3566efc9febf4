#include "components/adblock_engine/parser/tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/adblock_engine/test/rule_storage_test_util.h"

namespace adblock {
namespace {

using test::TokenHashes;

std::vector<uint64_t> Tokens(std::string_view text,
                             bool drop_leading = false,
                             bool drop_trailing = false) {
  TokenBuffer buffer;
  Tokenize(text, drop_leading, drop_trailing, &buffer);
  return std::vector<uint64_t>(buffer.begin(), buffer.end());
}

// Stored keys and domain hashes are these values: the hash must never change,
// whatever its code. One length of every tail and block shape.
TEST(TokenHashTest, KeepsItsValues) {
  constexpr std::string_view kText = "0123456789ABCDEFghijklmnopqrstuv";
  static constexpr struct {
    size_t length;
    uint64_t hash;
  } kCases[] = {
      {0, 0x2DDDA448DC0DCCAAull},  {1, 0xE242C026CF6E9376ull},
      {2, 0xB72D2BC270A2BA22ull},  {3, 0xE22A3DE4BF2625C5ull},
      {4, 0x0ECB34401CA525B9ull},  {5, 0xD1C7495A846E0465ull},
      {6, 0xD529CE1B8DDA7E88ull},  {7, 0xA0B0112023726EFFull},
      {8, 0x5E7666DE0F95358Full},  {9, 0x238A2933287832E1ull},
      {15, 0x145865E603B573E4ull}, {16, 0xC3B2C102F0C54724ull},
      {17, 0x76FE1ADF9EE0B38Eull}, {24, 0xD7E6B14B709C80DFull},
      {31, 0x244E4223C6E03839ull},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(TokenHash(kText.substr(0, c.length)), c.hash) << c.length;
}

TEST(TokenHashTest, FixedAndDispersed) {
  // Equal bytes hash equal; any change of byte, length or position differs.
  EXPECT_EQ(TokenHash("banner"), TokenHash(std::string("banner")));
  const std::vector<uint64_t> hashes =
      TokenHashes({"", "a", "b", "ab", "ba", "banner", "Banner", "banners",
              "0123456789abcdef", "0123456789abcdeg", "0123456789abcdef0",
              std::string_view("a\0", 2)});
  for (size_t i = 0; i < hashes.size(); ++i) {
    for (size_t j = i + 1; j < hashes.size(); ++j)
      EXPECT_NE(hashes[i], hashes[j]) << i << " " << j;
  }
  // Low 32 bits serve as keys: they must disperse too.
  EXPECT_NE(static_cast<uint32_t>(TokenHash("ads")),
            static_cast<uint32_t>(TokenHash("adt")));
}

struct TokenizeCase {
  std::string_view text;
  bool drop_leading;
  bool drop_trailing;
  std::vector<std::string_view> expected;
};

TEST(TokenizeTest, Table) {
  const TokenizeCase kCases[] = {
      {"a/ads/x", false, false, {"ads"}},
      {"%2Fad", false, false, {"%2Fad"}},
      {"ad-banner", false, false, {"ad", "banner"}},
      {"/ad*banner/x", false, false, {}},
      {"/adbanner*/image", false, false, {"image"}},
      {"café", false, false, {"café"}},
      {"é", false, false, {"é"}},
      {"x—y2z", false, false, {"y2z"}},  // an em dash separates
      {"banner.js", false, true, {"banner"}},
      {"banner.js", true, false, {"js"}},
      {"banner", true, false, {"banner"}},  // the end keeps a leading token
      {"https://www.a.example/x?y=zz",
       false,
       false,
       {"https", "www", "example", "zz"}},
      {"ab/ab", false, false, {"ab", "ab"}},
  };
  for (const TokenizeCase& c : kCases) {
    EXPECT_EQ(Tokens(c.text, c.drop_leading, c.drop_trailing),
              TokenHashes(c.expected))
        << c.text;
  }
}

// Short ASCII texts take a quicker path than long or non-ASCII ones; behind
// a long run of spaces a text must give the same tokens (no token starts at
// its first byte there, so only drop_leading is left out).
TEST(TokenizeTest, ShortAndLongTextsAgree) {
  const std::string alphabet = "ab%9/-*.Z_";
  const std::string padding(70, ' ');
  uint32_t state = 12345;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    state = state * 1103515245u + 12345u;
    const size_t length = (state >> 16) % 66;
    for (size_t i = 0; i < length; ++i) {
      state = state * 1103515245u + 12345u;
      text += alphabet[(state >> 16) % alphabet.size()];
    }
    for (bool drop_trailing : {false, true}) {
      EXPECT_EQ(Tokens(text, false, drop_trailing),
                Tokens(padding + text, false, drop_trailing))
          << "\"" << text << "\"";
    }
  }
}

TEST(TokenizeTest, StopsAt255Tokens) {
  std::string text;
  for (int i = 0; i < 300; ++i)
    text += "word/";
  EXPECT_EQ(Tokens(text).size(), 255u);
  text.pop_back();  // the last word now runs to the end
  EXPECT_EQ(Tokens(text).size(), 255u);
  // A buffer that already holds 255 takes nothing more.
  TokenBuffer buffer;
  Tokenize(text, false, false, &buffer);
  Tokenize("more", false, false, &buffer);
  EXPECT_EQ(buffer.size(), 255u);
}

}  // namespace
}  // namespace adblock
