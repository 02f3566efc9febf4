/*
 * Checks the decoder against a table of input, rule flags and exact output, and the encoder
 * against literal results. The last check sends one string through both, so the two directions
 * must agree on how a space and a plus are written.
 */
#include "net/base/escape.h"

#include <gtest/gtest.h>

namespace net {
namespace {

// NORMAL can be left out because the decoder compares the rules with NONE and then tests single
// flags, so one flag of any kind already turns on plain decoding.
constexpr UnescapeRule::Type kAll =
    UnescapeRule::SPACES | UnescapeRule::PATH_SEPARATORS |
    UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS |
    UnescapeRule::REPLACE_PLUS_WITH_SPACE;

TEST(EscapeTest, UnescapeURLComponent) {
  struct {
    const char* input;
    UnescapeRule::Type rules;
    const char* expected;
  } cases[] = {
      {"a%20b%41", UnescapeRule::NONE, "a%20b%41"},
      {"%41%7e%2d", UnescapeRule::NORMAL, "A~-"},
      {"a%20b", UnescapeRule::NORMAL, "a%20b"},
      {"a%20b", UnescapeRule::SPACES, "a b"},
      {"a%2Fb%5Cc", UnescapeRule::NORMAL, "a%2Fb%5Cc"},
      {"a%2Fb%5Cc", UnescapeRule::PATH_SEPARATORS, "a/b\\c"},
      {"%23%25%26%2B%3A%3C%3D%3E%3F", UnescapeRule::NORMAL,
       "%23%25%26%2B%3A%3C%3D%3E%3F"},
      {"%23%25%26%2B%3A%3C%3D%3E%3F",
       UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS, "#%&+:<=>?"},
      {"a+b%2B", UnescapeRule::NORMAL, "a+b%2B"},
      {"a+b%2B", kAll, "a b+"},
      // A decoded "%25" never starts a second round.
      {"%2541", kAll, "%41"},
      // Malformed escapes stay as written.
      {"%", kAll, "%"},
      {"%4", kAll, "%4"},
      {"%zz%4g", kAll, "%zz%4g"},
      {"100%", kAll, "100%"},
      // Controls, DEL and NUL are never decoded.
      {"%00%0A%1F%7F", kAll, "%00%0A%1F%7F"},
      // UTF-8 is decoded only when well-formed.
      {"%C3%A9", kAll, "\xC3\xA9"},
      {"%E2%82%AC", kAll, "\xE2\x82\xAC"},
      {"%F0%9F%98%80", kAll, "\xF0\x9F\x98\x80"},
      {"%C3", kAll, "%C3"},
      {"%C3%41", kAll, "%C3A"},
      {"%FF%FE", kAll, "%FF%FE"},
      {"%C0%AF", kAll, "%C0%AF"},
      {"%ED%A0%80", kAll, "%ED%A0%80"},
      {"%E2%82", kAll, "%E2%82"},
      // Characters that reorder or hide text stay escaped.
      {"a%E2%80%AEb", kAll, "a%E2%80%AEb"},
      {"%E2%81%A6", kAll, "%E2%81%A6"},
      {"%D8%9C", kAll, "%D8%9C"},
      {"%EF%BB%BF", kAll, "%EF%BB%BF"},
  };
  // In the row "%C3%41", the lead byte lacks its continuation, so just its three characters are
  // kept and "%41" is then decoded by itself, giving "%C3A".
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, UnescapeURLComponent(c.input, c.rules))
        << c.input << " rules=" << c.rules;
  }
}

TEST(EscapeTest, EscapeQueryParamValue) {
  EXPECT_EQ("a+b%26c%3Dd", EscapeQueryParamValue("a b&c=d", true));
  EXPECT_EQ("a%20b", EscapeQueryParamValue("a b", false));
  EXPECT_EQ("AZaz09-_.!~*'()", EscapeQueryParamValue("AZaz09-_.!~*'()", true));
  // The explicit length 6 keeps the final NUL in the view; built from the bare literal, the view
  // would end before it.
  EXPECT_EQ("%2B%25%23%2F%3F%00",
            EscapeQueryParamValue(std::string_view("+%#/?\0", 6), true));
  EXPECT_EQ("%C3%A9", EscapeQueryParamValue("\xC3\xA9", true));
  // What is escaped decodes back to itself.
  std::string text = "x y+z&=/?#%\xC3\xA9";
  // The space travels as '+' and the real plus as "%2B"; a decoded byte is not looked at again, so
  // that plus does not turn into a space.
  EXPECT_EQ(text,
            UnescapeURLComponent(EscapeQueryParamValue(text, true), kAll));
}

}  // namespace
}  // namespace net
