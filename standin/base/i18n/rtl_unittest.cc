/*
 * Checks with a table that the first strongly directional character decides, whatever follows it,
 * and that text without one reads left to right.
 */
#include "base/i18n/rtl.h"

#include <gtest/gtest.h>

#include <string>

namespace base::i18n {
namespace {

TEST(RtlTest, FirstStrongCharacterDecides) {
  const struct {
    std::u16string text;
    TextDirection direction;
  } kCases[] = {
      {u"Example", LEFT_TO_RIGHT},
      {u"\u05e9\u05dc\u05d5\u05dd", RIGHT_TO_LEFT},          // Hebrew
      {u"(\u0645\u0631\u062d\u0628\u0627) a", RIGHT_TO_LEFT},  // Arabic
      {u"123 \u05e9 abc", RIGHT_TO_LEFT},  // digits are weak
      {u"12 abc \u05e9", LEFT_TO_RIGHT},
      {u"", LEFT_TO_RIGHT},
      {u"123 !?", LEFT_TO_RIGHT},
  };
  for (const auto& c : kCases) {
    // A failure prints the text's length, which doesn't always identify the row: two rows have
    // length 9.
    EXPECT_EQ(c.direction, GetFirstStrongCharacterDirection(c.text))
        << c.text.size();
  }
}

}  // namespace
}  // namespace base::i18n
