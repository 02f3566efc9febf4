/*
 * Checks the HTML escaping with a table of narrow strings and one UTF-16 string, covering plain,
 * special, already escaped and non-ASCII text.
 */
#include "base/strings/escape.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(EscapeTest, EscapeForHTML) {
  static const struct {
    const char* input;
    const char* expected;
  } kCases[] = {
      {"", ""},
      {"disk full", "disk full"},
      {"<b>", "&lt;b&gt;"},
      {"a & b", "a &amp; b"},
      {"\"quoted\" 'single'", "&quot;quoted&quot; &#39;single&#39;"},
      {"&lt;", "&amp;lt;"},
      {"caf\xC3\xA9 <", "caf\xC3\xA9 &lt;"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(EscapeForHTML(std::string_view(c.input)), c.expected) << c.input;
  }
  EXPECT_EQ(EscapeForHTML(std::u16string_view(u"<pre>\u00e9</pre>")),
            u"&lt;pre&gt;\u00e9&lt;/pre&gt;");
}

}  // namespace
}  // namespace base
