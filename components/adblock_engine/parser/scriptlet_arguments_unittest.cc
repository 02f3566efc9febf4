#include "components/adblock_engine/parser/scriptlet_arguments.h"

#include <gtest/gtest.h>

namespace adblock::cosmetic {
namespace {

struct SplitCase {
  std::string_view text;
  std::vector<std::string> args;
};

TEST(SplitScriptletArgumentsTest, Splits) {
  const SplitCase kCases[] = {
      {"", {}},
      {" \t\xE3\x80\x80 ", {}},
      {"x", {"x"}},
      {"demo, a, 1", {"demo", "a", "1"}},
      {"a, 'b, c' ,d", {"a", "b, c", "d"}},
      {"\"a\",`b`", {"a", "b"}},
      // Quoted arguments keep their inner white space.
      {"' a '", {" a "}},
      // Unquoted ones lose trailing White_Space (no-break space included).
      {"a \xC2\xA0, b", {"a", "b"}},
      // One backslash escapes the comma; the argument is unescaped.
      {"a\\,b", {"a,b"}},
      {"a\\,b\\x", {"a,b\\x"}},
      // Two backslashes do not: the split happens and both stay.
      {"a\\\\,b", {"a\\\\", "b"}},
      // Unescaping keeps a double backslash and drops a trailing one.
      {"a\\,b\\\\c\\", {"a,b\\\\c"}},
      // No escaped delimiter: copied unchanged, trailing backslash included.
      {"a\\", {"a\\"}},
      {"'x\\'y'", {"x\\'y"}},
      // Inside quotes a comma is no delimiter, so "\," stays.
      {"'a\\,b'", {"a\\,b"}},
      {"'a\\\\'", {"a\\\\"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a"}},
      {"a, ", {"a"}},
      {",", {""}},
      {"'a',", {"a"}},
      {"'a' , b", {"a", "b"}},
  };
  for (const SplitCase& c : kCases) {
    std::optional<std::vector<std::string>> args =
        SplitScriptletArguments(c.text);
    ASSERT_TRUE(args.has_value()) << c.text;
    EXPECT_EQ(*args, c.args) << c.text;
  }
}

TEST(SplitScriptletArgumentsTest, RejectsUnclosedOrTrailingQuotes) {
  for (std::string_view text :
       {"'x", "'x' y", "a, \"b", "`b\\`", "'a'b", "'a' 'b'"}) {
    EXPECT_FALSE(SplitScriptletArguments(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace adblock::cosmetic
