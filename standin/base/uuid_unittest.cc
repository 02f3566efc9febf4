/*
 * Checks that random UUIDs carry the right version and variant digits and survive a round trip
 * through text, and that parsing accepts or refuses the right forms.
 */
#include "base/uuid.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(UuidTest, RandomV4HasVersionAndVariant) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    Uuid uuid = Uuid::GenerateRandomV4();
    ASSERT_TRUE(uuid.is_valid());
    const std::string& text = uuid.AsLowercaseString();
    ASSERT_EQ(text.size(), 36u);
    // Index 14 is the first digit after the hyphen at 13.
    EXPECT_EQ(text[14], '4') << text;
    // Index 19 follows the hyphen at 18; its top bits are 10, which leaves 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    EXPECT_EQ(Uuid::ParseLowercase(text), uuid);
    seen.insert(text);
  }
  // A set drops duplicates, so 100 entries mean that no UUID came up twice.
  EXPECT_EQ(seen.size(), 100u);
}

TEST(UuidTest, Parse) {
  const std::string lower = "01234567-89ab-cdef-0123-456789abcdef";
  const std::string mixed = "01234567-89AB-cdef-0123-456789ABCDEF";
  EXPECT_EQ(Uuid::ParseLowercase(lower).AsLowercaseString(), lower);
  EXPECT_EQ(Uuid::ParseCaseInsensitive(mixed).AsLowercaseString(), lower);
  EXPECT_EQ(Uuid::ParseCaseInsensitive(mixed), Uuid::ParseLowercase(lower));
  EXPECT_FALSE(Uuid::ParseLowercase(mixed).is_valid());

  const char* kRejected[] = {
      "",
      "01234567-89ab-cdef-0123-456789abcde",    // Short.
      "01234567-89ab-cdef-0123-456789abcdef0",  // Long.
      "0123456789ab-cdef-0123-456789abcdef-",   // Hyphens moved.
      "01234567-89ab-cdef-0123-456789abcdeg",   // Not hex.
      "{1234567-89ab-cdef-0123-456789abcdef}",  //
      " 1234567-89ab-cdef-0123-456789abcdef",   //
      "01234567+89ab-cdef-0123-456789abcdef",   //
      // 37 characters with a 13-digit last group.
      "AC023D22-AE88-4060-A978-4FEEEC4221693",
  };
  for (const char* input : kRejected) {
    // The lenient parser is used so that letter case cannot be the reason for a refusal.
    Uuid uuid = Uuid::ParseCaseInsensitive(input);
    EXPECT_FALSE(uuid.is_valid()) << input;
    EXPECT_EQ(uuid.AsLowercaseString(), "");
    EXPECT_EQ(uuid, Uuid());
  }
}

}  // namespace
}  // namespace base
