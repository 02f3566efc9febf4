/*
 * Checks how tokens are created, rebuilt from their two 64-bit halves, printed, ordered and
 * hashed. The first test sends a fresh token through its halves and back, and the second uses
 * fixed halves so that the expected order is known.
 */
#include "base/unguessable_token.h"

#include <optional>
#include <set>
#include <unordered_set>

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(UnguessableTokenTest, CreateDeserializeAndFormat) {
  UnguessableToken a = UnguessableToken::Create();
  UnguessableToken b = UnguessableToken::Create();
  EXPECT_FALSE(a.is_empty());
  EXPECT_TRUE(a);
  EXPECT_NE(a, b);
  EXPECT_TRUE(UnguessableToken().IsEmpty());
  EXPECT_NE(a, UnguessableToken());

  std::optional<UnguessableToken> copy = UnguessableToken::Deserialize(
      a.GetHighForSerialization(), a.GetLowForSerialization());
  ASSERT_TRUE(copy);
  EXPECT_EQ(*copy, a);
  EXPECT_EQ(copy->ToString(), a.ToString());
  EXPECT_EQ(UnguessableToken::Deserialize(0, 0), std::nullopt);

  std::optional<UnguessableToken> fixed =
      UnguessableToken::Deserialize(0x0123456789abcdefull, 0xfull);
  ASSERT_TRUE(fixed);
  // Each half is padded to 16 upper-case digits, so a low half of 0xf prints as fifteen zeros and
  // an F.
  EXPECT_EQ(fixed->ToString(), "0123456789ABCDEF000000000000000F");
}

TEST(UnguessableTokenTest, OrdersByHighThenLowAndHashes) {
  // Dereferences the optional unchecked, so pass only halves that Deserialize accepts.
  auto token = [](uint64_t high, uint64_t low) {
    return *UnguessableToken::Deserialize(high, low);
  };
  EXPECT_LT(token(1, 9), token(2, 0));
  EXPECT_LT(token(2, 1), token(2, 2));
  // The largest low half still loses to a greater high half.
  EXPECT_GT(token(3, 0), token(2, ~0ull));
  std::set<UnguessableToken> ordered = {token(2, 0), token(1, 9), token(1, 9)};
  EXPECT_EQ(ordered.size(), 2u);
  std::unordered_set<UnguessableToken, UnguessableTokenHash> hashed = {
      token(1, 2), token(2, 1), token(1, 2)};
  EXPECT_EQ(hashed.size(), 2u);
  EXPECT_EQ(std::hash<UnguessableToken>()(token(1, 2)),
            UnguessableTokenHash()(token(1, 2)));
}

}  // namespace
}  // namespace base
