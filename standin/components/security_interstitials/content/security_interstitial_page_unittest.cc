/*
 * Runs the template filler over a table of small templates, with no page, tab or resource bundle
 * needed.
 */
#include "components/security_interstitials/content/security_interstitial_page.h"

#include <gtest/gtest.h>

namespace security_interstitials {
namespace {

TEST(FillInterstitialTemplateTest, EscapesEveryValue) {
  base::Value::Dict strings;
  // The quote would close the title attribute and the tag would open a script if either went in
  // unescaped.
  strings.Set("domain", "https://a.example\"><script>x()</script>");
  strings.Set("heading", "Blocked & gone");
  const struct {
    const char* html_template;
    const char* html;
  } kCases[] = {
      {"<h1>$i18n{heading}</h1>", "<h1>Blocked &amp; gone</h1>"},
      {"<p title=\"$i18n{domain}\">",
       "<p title=\"https://a.example&quot;&gt;&lt;script&gt;x()&lt;/script&gt;"
       "\">"},
      {"$i18n{missing}|", "|"},
      {"no placeholder", "no placeholder"},
      {"open $i18n{heading", "open $i18n{heading"},
      {"$i18n{heading}$i18n{heading}",
       "Blocked &amp; goneBlocked &amp; gone"},
  };
  // Besides escaping, the cases cover a missing key, a template without placeholders, an unclosed
  // placeholder kept as text, and two placeholders side by side.
  for (const auto& c : kCases) {
    EXPECT_EQ(FillInterstitialTemplate(c.html_template, strings), c.html)
        << c.html_template;
  }
}

}  // namespace
}  // namespace security_interstitials
