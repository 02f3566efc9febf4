/*
 * Runs the rewrite functions over tables of URLs and compares both the returned code and the URL
 * written. RuleCase rows feed two parameterized suites, one for the static rules and one for the
 * service rules, while the report check loops over its own table. The last two tests cover what
 * the tables cannot: how the rewrites combine on a whole request, and which URLs qualify for the
 * service key header. Expected proxy hosts are spelled out as literals, so changing a host in the
 * settings header means changing the rows here as well.
 */
#include "components/static_redirect_helper/static_redirect_helper.h"

#include <gtest/gtest.h>

#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "components/static_redirect_helper/static_redirect_settings.h"
#include "services/network/public/cpp/resource_request.h"
#include "url/gurl.h"

namespace static_redirect_helper {
namespace {

// The code and the URL are checked separately because 0 is the answer both for a successful
// rewrite and for no match; only `new_url` tells the two apart.
struct RuleCase {
  const char* url;
  int result;
  const char* new_url;  // "" when untouched.
};

class StaticRedirectRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(StaticRedirectRulesTest, Apply) {
  // Starts empty, so a row expecting "" passes only if no rule wrote to it.
  GURL new_url;
  EXPECT_EQ(ApplyStaticRedirectRules(GURL(GetParam().url), &new_url),
            GetParam().result)
      << GetParam().url;
  EXPECT_EQ(new_url.spec(), GetParam().new_url) << GetParam().url;
}

// The store download changes scheme and host but keeps path and query, so "?x=1" survives. The row
// after it has an id starting with "aaaa" and must stay untouched. The client-services host is
// replaced on http and https alike, whatever the path. The issue form is rewritten only in the row
// with a query: "entry?labels=x" goes to the report page, while plain "entry" stays.
INSTANTIATE_TEST_SUITE_P(
    All,
    StaticRedirectRulesTest,
    testing::Values(
        RuleCase{
            "http://r1.gvt1.com/edgedl/chromewebstore/L2Nocm9tZV9leHRlbnNpb24v/"
            "pkedcjkdefgpdelpbcmbmeomcjbeemfm_1.crx?x=1",
            0,
            "https://go-updater.tessal.invalid/edgedl/chromewebstore/"
            "L2Nocm9tZV9leHRlbnNpb24v/"
            "pkedcjkdefgpdelpbcmbmeomcjbeemfm_1.crx?x=1"},
        RuleCase{"https://r1.gvt1.com/edgedl/chromewebstore/x/"
                 "aaaacjkdefgpdelpbcmbmeomcjbeemfm.crx",
                 0, ""},
        RuleCase{"https://clients4.google.com/chrome-sync/dev", -20,
                 kBlockedPlaceholderURL},
        RuleCase{"http://clients4.google.com/", -20, kBlockedPlaceholderURL},
        RuleCase{"https://bugs.chromium.org/p/chromium/issues/entry?labels=x",
                 0, kReportProblemURL},
        RuleCase{"https://bugs.chromium.org/p/chromium/issues/entry", 0, ""},
        RuleCase{"https://example.com/", 0, ""}));

// Pins the exceptions as well as the matches: the download and extension-list checks share the
// clientreport path with real reports but must answer false, and the http upload URL is no report
// although its https twin is one. Each URL goes through the predicate and the redirect, so the two
// cannot drift apart.
TEST(SafeBrowsingReportTest, ReportsAreAborted) {
  struct {
    const char* url;
    bool report;
  } cases[] = {
      {"https://sb-ssl.google.com/safebrowsing/clientreport/download?k=1",
       false},
      {"https://safebrowsing.google.com/safebrowsing/clientreport/"
       "crx-list-info",
       false},
      {"https://sb-ssl.google.com/safebrowsing/clientreport/phishing", true},
      {"https://safebrowsing.google.com/safebrowsing/clientreport/x", true},
      {"https://safebrowsing.google.com/safebrowsing/report?a", true},
      {"https://safebrowsing.google.com/safebrowsing/uploads/app", true},
      {"http://safebrowsing.google.com/safebrowsing/uploads/app", false},
      {"https://safebrowsing.google.com/other", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSafeBrowsingReportURL(GURL(c.url)), c.report) << c.url;
    // Declared inside the loop so that a URL written for one case cannot show up in the next case
    // that expects none.
    GURL new_url;
    EXPECT_EQ(ApplySafeBrowsingReportRedirect(GURL(c.url), &new_url),
              c.report ? -3 : 0)
        << c.url;
    EXPECT_EQ(new_url.spec(), c.report ? kBlockedPlaceholderURL : "") << c.url;
  }
}

class ServiceRedirectRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(ServiceRedirectRulesTest, Apply) {
  GURL new_url;
  EXPECT_EQ(ApplyServiceRedirectRules(GURL(GetParam().url), &new_url),
            GetParam().result)
      << GetParam().url;
  EXPECT_EQ(new_url.spec(), GetParam().new_url) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    All,
    ServiceRedirectRulesTest,
    testing::Values(
        RuleCase{"https://www.googleapis.com/geolocation/v1/geolocate?key=abc",
                 0,
                 "https://location.tessal.invalid/geolocation/v1/"
                 "geolocate?key=000000000000000000000000000000000000000"},
        // Host-only rules keep scheme and path.
        RuleCase{"https://safebrowsing.googleapis.com/v4/threatListUpdates", 0,
                 "https://proxy.tessal.invalid/v4/threatListUpdates"},
        RuleCase{"https://sb-ssl.google.com/anything?x", 0,
                 "https://proxy.tessal.invalid/anything?x"},
        RuleCase{"https://safebrowsing.google.com/a/b", 0,
                 "https://proxy.tessal.invalid/a/b"},
        RuleCase{"https://www.gstatic.com/autofill/hourly/bins.json", -20,
                 kBlockedPlaceholderURL},
        RuleCase{
            "http://r2.gvt1.com/edgedl/release2/chrome_component/x/y.crx3?q", 0,
            "https://proxy.tessal.invalid/edgedl/release2/chrome_component/"
            "x/y.crx3?q"},
        RuleCase{
            "http://r2.gvt1.com/edgedl/release2/chrome_component/"
            "oimompecagnajdejgnnjijobebaeigek_4.10.crx3",
            0,
            "https://proxy.tessal.invalid/edgedl/release2/chrome_component/"
            "oimompecagnajdejgnnjijobebaeigek_4.10.crx3"},
        RuleCase{"http://r2.gvt1.com/widevine/"
                 "oimompecagnajdejgnnjijobebaeigek_4.10.crx3",
                 0, ""},
        RuleCase{"http://dl.google.com/release2/chrome_component/a/crl-set-1",
                 0,
                 "https://proxy.tessal.invalid/release2/chrome_component/a/"
                 "crl-set-1"},
        RuleCase{
            "http://dl.google.com/widevine/oimompecagnajdejgnnjijobebaeigek", 0,
            ""},
        RuleCase{"http://dl.google.com/other", 0,
                 "https://proxy.tessal.invalid/other"},
        RuleCase{"https://www.google.com/dl/release2/chrome_component/a", 0,
                 "https://proxy.tessal.invalid/dl/release2/chrome_component/a"},
        RuleCase{"https://storage.googleapis.com/update-delta/"
                 "hfnkpimlhhgieaddgfemjhofmfblmnib/1/2.crxd",
                 0,
                 "https://proxy.tessal.invalid/update-delta/"
                 "hfnkpimlhhgieaddgfemjhofmfblmnib/1/2.crxd"},
        RuleCase{"https://www.google.com/search?q=x", 0, ""}));

// The first URL matches both the report rule and the host-only service rule, so it shows the order
// in which the rewrites are applied. The other two requests match no rule and must keep their URL.
TEST(ApplyStaticRedirectsToRequestTest, CopiesAndRewrites) {
  network::ResourceRequest request;
  request.url = GURL("https://sb-ssl.google.com/safebrowsing/clientreport/x");
  request.headers.SetHeader("X-Kept", "1");
  // The host-only service rule replaces the report's unresolvable URL.
  network::ResourceRequest copy = ApplyStaticRedirectsToRequest(request);
  EXPECT_EQ(copy.url.spec(),
            "https://proxy.tessal.invalid/safebrowsing/clientreport/x");
  EXPECT_EQ(copy.headers.GetHeader("X-Kept"), "1");

  request.url = GURL("https://example.com/a?b");
  EXPECT_EQ(ApplyStaticRedirectsToRequest(request).url, request.url);

  // A subdomain of the first service domain: the URL stays, and only the key header may be added.
  // The header is expected exactly when the build has a key, so the test holds with and without
  // one.
  request.url = GURL("https://updates.tessal.invalid/check");
  copy = ApplyStaticRedirectsToRequest(request);
  EXPECT_EQ(copy.url, request.url);
  EXPECT_EQ(copy.headers.GetHeader(kPelvaServiceKeyHeader).has_value(),
            !GetPelvaServiceKey().empty());
}

// The key goes out over https only, to a service domain itself or a subdomain of it.
// "nottessal.invalid" ends in the same letters as "tessal.invalid" but lacks the dot before them,
// so a plain suffix comparison would wrongly accept it.
TEST(ServiceKeyTest, ServiceDomains) {
  EXPECT_TRUE(ShouldAddPelvaServiceKeyHeader(GURL("https://tessal.invalid/")));
  EXPECT_TRUE(ShouldAddPelvaServiceKeyHeader(
      GURL("https://a.tessalsoftware.invalid/x")));
  EXPECT_FALSE(ShouldAddPelvaServiceKeyHeader(GURL("http://tessal.invalid/")));
  EXPECT_FALSE(
      ShouldAddPelvaServiceKeyHeader(GURL("https://nottessal.invalid/")));
}

}  // namespace
}  // namespace static_redirect_helper
