#include "components/adblock_engine/resources/internal/script_string.h"

#include <string>

#include "gtest/gtest.h"
#include "rapidjson/document.h"

namespace adblock::internal {
namespace {

struct EscapeCase {
  std::string_view value;
  std::string_view escaped;
};

constexpr EscapeCase kCases[] = {
    {"plain text", "plain text"},
    {"a\"b", "a\\\"b"},
    {"back\\slash", "back\\\\slash"},
    {"it's", "it\\u0027s"},
    {"`tick`", "\\u0060tick\\u0060"},
    {"${alert(1)}", "\\u0024{alert(1)}"},
    {"</script><script>x()</script>",
     "\\u003c/script>\\u003cscript>x()\\u003c/script>"},
    {"<!--", "\\u003c!--"},
    {"line\nfeed\rcr\ttab\bbs\ffeed", "line\\nfeed\\rcr\\ttab\\bbs\\ffeed"},
    {std::string_view("\0\x01\x1f", 3), "\\u0000\\u0001\\u001f"},
    {"\xE2\x80\xA8sep\xE2\x80\xA9", "\\u2028sep\\u2029"},
    // Other characters of the same lead bytes, "/" and non-ASCII text stay.
    {"\xE2\x80\xA6 \xE2\x82\xAC /path \xC3\xA9",
     "\xE2\x80\xA6 \xE2\x82\xAC /path \xC3\xA9"},
    {"{{2}}", "{{2}}"},
};

TEST(ScriptStringTest, EscapesWhatCouldEndALiteralOrTheScript) {
  for (const EscapeCase& c : kCases) {
    std::string content;
    AppendScriptStringContent(c.value, &content);
    EXPECT_EQ(content, c.escaped) << c.value;
    std::string literal;
    AppendScriptStringLiteral(c.value, &literal);
    EXPECT_EQ(literal, "\"" + std::string(c.escaped) + "\"") << c.value;
  }
}

// Every output is a JSON string that decodes to the value itself (so the
// script sees what the list wrote), and holds none of the characters that
// end a literal of any quote kind, a line, or the script element.
TEST(ScriptStringTest, OutputDecodesToTheValueAndCannotBreakOut) {
  std::string hostile;
  for (int c = 0; c < 0x80; ++c)
    hostile.push_back(static_cast<char>(c));
  hostile += "\xE2\x80\xA8\xE2\x80\xA9\xC3\xA9\xF0\x9F\x98\x80";
  std::vector<std::string> values;
  for (const EscapeCase& c : kCases)
    values.emplace_back(c.value);
  values.push_back(hostile);
  values.push_back("\\\"; alert(1); //");
  values.push_back("\\");

  for (const std::string& value : values) {
    std::string literal;
    AppendScriptStringLiteral(value, &literal);
    rapidjson::Document decoded;
    decoded.Parse(literal.data(), literal.size());
    ASSERT_FALSE(decoded.HasParseError()) << literal;
    ASSERT_TRUE(decoded.IsString());
    EXPECT_EQ(std::string(decoded.GetString(), decoded.GetStringLength()),
              value);

    const std::string_view inside(literal.data() + 1, literal.size() - 2);
    for (char forbidden : {'\'', '`', '$', '<', '\n', '\r', '\0'})
      EXPECT_EQ(inside.find(forbidden), std::string_view::npos) << literal;
    EXPECT_EQ(inside.find("\xE2\x80\xA8"), std::string_view::npos);
    EXPECT_EQ(inside.find("\xE2\x80\xA9"), std::string_view::npos);
    // A quotation mark inside, and the closing one, follow an odd and an
    // even run of backslashes respectively.
    auto backslashes_before = [&](size_t end) {
      size_t run = 0;
      while (run < end && inside[end - 1 - run] == '\\')
        ++run;
      return run;
    };
    for (size_t i = inside.find('"'); i != std::string_view::npos;
         i = inside.find('"', i + 1)) {
      EXPECT_EQ(backslashes_before(i) % 2, 1u) << literal;
    }
    EXPECT_EQ(backslashes_before(inside.size()) % 2, 0u) << literal;
  }
}

}  // namespace
}  // namespace adblock::internal
