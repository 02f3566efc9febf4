/*
 * Checks the text FormatOriginForSecurityDisplay gives for an origin while SecurityDisplayScheme
 * is installed as the embedder's scheme step. The fixture registers the scheme once for the suite,
 * sets the step before a test and clears it afterwards. One test runs a table of URLs through
 * url::Origin::Create and the formatter; the other passes opaque origins and expects empty text.
 */
#include "components/url_formatter/pelva_elide_url.h"

#include <string_view>

#include "components/url_formatter/elide_url.h"
#include "gtest/gtest.h"
#include "renderer/pelva_url_completion.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva {
namespace {

class PelvaSecurityDisplayTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterPelvaScheme(); }
  void SetUp() override {
    url_formatter::SetEmbedderSecurityDisplaySchemeStep(&SecurityDisplayScheme);
  }
  // The step is set through a free function and outlives the fixture object, so it is cleared here
  // to keep it from reaching other tests in the same process.
  void TearDown() override {
    url_formatter::SetEmbedderSecurityDisplaySchemeStep(nullptr);
  }
};

TEST_F(PelvaSecurityDisplayTest, InternalPagesShowTheProductScheme) {
  using enum url_formatter::SchemeDisplay;
  static constexpr struct {
    std::string_view url;
    url_formatter::SchemeDisplay display;
    std::u16string_view expected;
  } kCases[] = {
      {"chrome://settings/", SHOW, u"tessal://settings"},
      // Only "http" and "https" are omitted, never the product's scheme.
      {"chrome://settings/x", OMIT_HTTP_AND_HTTPS, u"tessal://settings"},
      {"chrome://settings/", OMIT_CRYPTOGRAPHIC, u"tessal://settings"},
      {"chrome://history:8080/", SHOW, u"tessal://history:8080"},
      {"tessal://settings/", SHOW, u"tessal://settings"},
      {"pelva://settings/", SHOW, u"pelva://settings"},
      {"chrome-extension://abc/", SHOW, u"chrome-extension://abc"},
      {"https://a.com:443/", SHOW, u"https://a.com"},
      {"https://a.com:8443/", SHOW, u"https://a.com:8443"},
      {"https://chrome.com/", OMIT_HTTP_AND_HTTPS, u"chrome.com"},
      {"ws://a.com:80/", SHOW, u"ws://a.com"},
      {"ftp://a.com:21/", SHOW, u"ftp://a.com"},
      {"https://xn--mnchen-3ya.de/", OMIT_CRYPTOGRAPHIC, u"m\u00FCnchen.de"},
      {"https://xn--exmple-4nf.com/", SHOW, u"https://xn--exmple-4nf.com"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(url_formatter::FormatOriginForSecurityDisplay(
                  url::Origin::Create(GURL(c.url)), c.display),
              c.expected)
        << c.url << " option " << static_cast<int>(c.display);
  }
}

TEST_F(PelvaSecurityDisplayTest, OpaqueOriginsAreEmpty) {
  const url::Origin chrome = url::Origin::Create(GURL("chrome://settings/"));
  for (const url::Origin& origin :
       {url::Origin(), chrome.DeriveNewOpaqueOrigin(),
        url::Origin::Create(GURL("data:text/html,x"))}) {
    EXPECT_EQ(url_formatter::FormatOriginForSecurityDisplay(
                  origin, url_formatter::SchemeDisplay::SHOW),
              u"")
        << origin;
  }
}

}  // namespace
}  // namespace pelva
