/*
 * Checks host decoding and origin formatting against tables of exact expected text, then the
 * embedder's scheme step on its own. The step is process-wide state, so the table of origins holds
 * only while no step is set.
 */
#include "components/url_formatter/url_formatter.h"

#include <string>
#include <string_view>

#include "base/strings/utf_string_conversions.h"
#include "components/url_formatter/elide_url.h"
#include "gtest/gtest.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace url_formatter {
namespace {

// Labels are judged one at a time, so a single result can mix both forms. An empty label lacks the
// punycode prefix and is copied, which is how "a..b" keeps both dots and the empty host stays
// empty; "[::1]" has no dot and passes through as one label.
TEST(IDNToUnicodeTest, SafeLabelsInUnicodeFlaggedOnesInAscii) {
  static constexpr struct {
    std::string_view host;
    std::string_view expected;  // UTF-8
  } kCases[] = {
      {"example.com", "example.com"},
      {"xn--mnchen-3ya.de", "m\xC3\xBCnchen.de"},
      {"www.xn--e1afmkfd.xn--p1ai",
       "www.\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80."
       "\xD1\x80\xD1\x84"},
      {"xn--fiq228c.cn", "\xE4\xB8\xAD\xE6\x96\x87.cn"},
      // Latin with one Cyrillic letter: stays ASCII; the safe label beside it
      // is still shown in Unicode.
      {"xn--exmple-4nf.xn--caf-dma.com", "xn--exmple-4nf.caf\xC3\xA9.com"},
      // Labels that do not decode stay as they are.
      {"xn--.com", "xn--.com"},
      {"xn--zz-.com", "xn--zz-.com"},
      {"xn--a.xn--a", "xn--a.xn--a"},
      {"", ""},
      {"a..b", "a..b"},
      {"127.0.0.1", "127.0.0.1"},
      {"[::1]", "[::1]"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IDNToUnicode(c.host), base::UTF8ToUTF16(c.expected)) << c.host;
  }
}

// The platform's own formatting, with no embedder step.
TEST(FormatOriginForSecurityDisplayTest, SchemeHostAndNonDefaultPort) {
  using enum SchemeDisplay;
  // The ports show that the default follows the scheme: 443 vanishes for https but stays for http,
  // whose default is 80. The last two URLs have opaque origins, so the result is empty rather than
  // a bare separator.
  static constexpr struct {
    std::string_view url;
    SchemeDisplay display;
    std::u16string_view expected;
  } kCases[] = {
      {"https://a.com/x", SHOW, u"https://a.com"},
      {"https://a.com/", OMIT_HTTP_AND_HTTPS, u"a.com"},
      {"https://a.com/", OMIT_CRYPTOGRAPHIC, u"a.com"},
      {"http://a.com/", OMIT_HTTP_AND_HTTPS, u"a.com"},
      {"http://a.com/", OMIT_CRYPTOGRAPHIC, u"http://a.com"},
      {"wss://a.com/", OMIT_CRYPTOGRAPHIC, u"a.com"},
      {"wss://a.com/", OMIT_HTTP_AND_HTTPS, u"wss://a.com"},
      {"https://a.com:443/", SHOW, u"https://a.com"},
      {"https://a.com:8443/", SHOW, u"https://a.com:8443"},
      {"http://a.com:443/", SHOW, u"http://a.com:443"},
      {"ws://a.com:80/", SHOW, u"ws://a.com"},
      {"ws://a.com:81/", SHOW, u"ws://a.com:81"},
      {"ftp://a.com:21/", SHOW, u"ftp://a.com"},
      {"ftp://a.com:2121/", SHOW, u"ftp://a.com:2121"},
      {"chrome://settings/", SHOW, u"chrome://settings"},
      {"chrome://settings:99/", SHOW, u"chrome://settings:99"},
      {"https://xn--mnchen-3ya.de/", SHOW, u"https://m\u00FCnchen.de"},
      {"https://xn--exmple-4nf.com/", SHOW, u"https://xn--exmple-4nf.com"},
      {"data:text/plain,x", SHOW, u""},
      {"not a url", SHOW, u""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FormatOriginForSecurityDisplay(url::Origin::Create(GURL(c.url)),
                                             c.display),
              c.expected)
        << c.url << " option " << static_cast<int>(c.display);
  }
}

// Returns a literal or a view of its argument, so the result outlives the call as the step's type
// demands.
std::string_view ShowAsX(std::string_view scheme) {
  return scheme == "https" ? "x" : scheme;
}

TEST(FormatOriginForSecurityDisplayTest, EmbedderStepChoosesTheShownScheme) {
  // With https shown as "x", OMIT_HTTP_AND_HTTPS no longer matches the scheme. The origin carries
  // port 443 although the URL does not spell it out, and 443 is no default of "x", so both parts
  // appear.
  SetEmbedderSecurityDisplaySchemeStep(&ShowAsX);
  // The shown scheme decides both omission and the default port.
  EXPECT_EQ(FormatOriginForSecurityDisplay(
                url::Origin::Create(GURL("https://a.com/")),
                SchemeDisplay::OMIT_HTTP_AND_HTTPS),
            u"x://a.com:443");
  // A scheme that the step hands back unchanged is formatted as if no step were set: port 80 is
  // still recognised as the default of http.
  EXPECT_EQ(
      FormatOriginForSecurityDisplay(url::Origin::Create(GURL("http://a.com/")),
                                     SchemeDisplay::SHOW),
      u"http://a.com");
  // Without this reset, later tests in the same process would still see "x" for https.
  SetEmbedderSecurityDisplaySchemeStep(nullptr);
  EXPECT_EQ(
      FormatOriginForSecurityDisplay(
          url::Origin::Create(GURL("https://a.com/")), SchemeDisplay::SHOW),
      u"https://a.com");
}

}  // namespace
}  // namespace url_formatter
