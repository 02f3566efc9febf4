/*
 * Table-driven checks of the privacy callbacks, run directly without a request handler or a
 * network. Each test fills a PelvaRequestInfo or a set of headers by hand, calls one function with
 * an empty next callback where it takes one, and then looks at the field or header that should
 * have changed. The negative rows matter as much as the positive ones, since an unset field is how
 * a callback says that the request stays as it is.
 */
#include "browser/net/pelva_privacy_network_delegate_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "components/static_redirect_helper/static_redirect_settings.h"
#include "net/http/http_request_headers.h"
#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"
#include "url/gurl.h"

namespace pelva {
namespace {

// The referrer cap treats 0 and 1 as frames, so the subresource rows need a type above 1.
constexpr int kImage = 6;

// Sets only the URL and the method. The other fields keep their defaults, so a test must set each
// condition it depends on.
std::shared_ptr<PelvaRequestInfo> Ctx(const char* url) {
  auto ctx = std::make_shared<PelvaRequestInfo>();
  ctx->request_url = GURL(url);
  ctx->method = "GET";
  return ctx;
}

// The first row meets every condition for the cap, and each later row breaks one of them, so a
// failing name points at the condition that was lost.
TEST(PelvaPrivacyCallbacksTest, SubresourceReferrerCap) {
  struct Case {
    const char* name;
    const char* tab_origin;
    int resource_type;
    bool palisar_up;
    bool allow_referrers;
    const char* referrer;
    const char* request_url;
    std::optional<GURL> expected;
  } const kCases[] = {
      {"cross-origin image", "https://page.com/", kImage, true, false,
       "https://page.com/article?id=1", "https://cdn.com/i.png",
       GURL("https://page.com/")},
      {"same-origin image keeps it", "https://page.com/", kImage, true, false,
       "https://page.com/article?id=1", "https://page.com/i.png",
       std::nullopt},
      {"main frame", "https://page.com/", 0, true, false,
       "https://page.com/a", "https://cdn.com/", std::nullopt},
      {"sub frame", "https://page.com/", 1, true, false, "https://page.com/a",
       "https://cdn.com/", std::nullopt},
      {"palisar down", "https://page.com/", kImage, false, false,
       "https://page.com/a", "https://cdn.com/i.png", std::nullopt},
      {"referrers allowed", "https://page.com/", kImage, true, true,
       "https://page.com/a", "https://cdn.com/i.png", std::nullopt},
      {"extension page", "chrome-extension://abc/", kImage, true, false,
       "chrome-extension://abc/p.html", "https://cdn.com/i.png",
       std::nullopt},
  };
  for (const Case& c : kCases) {
    auto ctx = Ctx(c.request_url);
    ctx->tab_origin = GURL(c.tab_origin);
    ctx->resource_type = c.resource_type;
    ctx->palisar_up = c.palisar_up;
    ctx->allow_referrers = c.allow_referrers;
    ctx->referrer = GURL(c.referrer);
    EXPECT_EQ(OnBeforeURLRequestQueryFilter({}, ctx), 0) << c.name;
    // new_referrer is an optional, so std::nullopt checks that it was never written, which differs
    // from being set to an empty URL.
    EXPECT_EQ(ctx->new_referrer, c.expected) << c.name;
  }
}

// The same URL runs with palisar_up true and false. When true, fbclid goes and x=1 stays; when
// false, new_url_spec must remain the empty string that stands for no rewrite.
TEST(PelvaPrivacyCallbacksTest, QueryFilterOnlyWithPalisarUp) {
  for (bool palisar_up : {true, false}) {
    auto ctx = Ctx("https://shop.com/item?fbclid=abc&x=1");
    ctx->initiator_url = GURL("https://social.com/");
    ctx->palisar_up = palisar_up;
    OnBeforeURLRequestQueryFilter({}, ctx);
    EXPECT_EQ(ctx->new_url_spec,
              palisar_up ? "https://shop.com/item?x=1" : "")
        << palisar_up;
  }
}

TEST(PelvaPrivacyCallbacksTest, RedirectedNavigationGetsTheMarker) {
  struct Case {
    const char* name;
    int resource_type;
    const char* redirect_source;
    bool palisar_up;
    bool allow_referrers;
    bool expected;
  } const kCases[] = {
      {"cross-origin redirect", 0, "https://a.com/x", true, false, true},
      {"same-origin redirect", 0, "https://b.com/x", true, false, false},
      {"first leg", 0, "", true, false, false},
      {"sub frame", 1, "https://a.com/x", true, false, false},
      {"palisar down", 0, "https://a.com/x", false, false, false},
      {"referrers allowed", 0, "https://a.com/x", true, true, false},
  };
  for (const Case& c : kCases) {
    auto ctx = Ctx("https://b.com/landing");
    ctx->resource_type = c.resource_type;
    // An empty string makes an invalid GURL, which is how the first leg of a navigation looks to
    // the callback.
    ctx->redirect_source = GURL(c.redirect_source);
    ctx->palisar_up = c.palisar_up;
    ctx->allow_referrers = c.allow_referrers;
    net::HttpRequestHeaders headers;
    EXPECT_EQ(OnBeforeStartTransactionCapReferrer(&headers, {}, ctx), 0);
    EXPECT_EQ(ctx->removed_headers.contains(kCapReferrerMarker), c.expected)
        << c.name;
    // The marker belongs in removed_headers alone; it must not appear among the headers that are
    // sent.
    EXPECT_TRUE(headers.IsEmpty()) << c.name;
  }
}

// Starts from the opposite value, "0", with palisar_up false, to show that the signal is neither
// skipped for an existing header nor tied to that flag.
TEST(PelvaPrivacyCallbacksTest, GlobalPrivacyControlReplacesAnyValue) {
  auto ctx = Ctx("https://a.com/");
  ctx->palisar_up = false;
  net::HttpRequestHeaders headers;
  headers.SetHeader(kSecGpcHeader, "0");
  OnBeforeStartTransactionGlobalPrivacyControl(&headers, {}, ctx);
  EXPECT_EQ(headers.GetHeader(kSecGpcHeader), "1");
}

TEST(PelvaPrivacyCallbacksTest, ServiceKeyOnlyOverHttpsToServiceDomains) {
  const std::string domain = static_redirect_helper::kServiceDomain1;
  // A build may have no key. The expected value is then absent even for matching URLs, so the test
  // holds for both kinds of build.
  const std::optional<std::string> key =
      GetPelvaServiceKey().empty() ? std::nullopt
                                   : std::optional(GetPelvaServiceKey());
  // The rows cover the domain itself, a subdomain, plain http, and a host that merely ends in the
  // same letters: "not" put directly before the domain, without a dot, must not match.
  struct Case {
    std::string url;
    bool carries;
  } const kCases[] = {
      {"https://" + domain + "/x", true},
      {"https://sub." + domain + "/x", true},
      {"http://sub." + domain + "/x", false},
      {"https://not" + domain + "/x", false},
      {"https://other.com/", false},
  };
  for (const Case& c : kCases) {
    auto ctx = std::make_shared<PelvaRequestInfo>();
    ctx->request_url = GURL(c.url);
    net::HttpRequestHeaders headers;
    OnBeforeStartTransactionServiceKey(&headers, {}, ctx);
    EXPECT_EQ(headers.GetHeader(kPelvaServiceKeyHeader),
              c.carries ? key : std::nullopt)
        << c.url;
  }
}

// Strict-Transport-Security appears twice, the second time in lower case, so the test fails if
// removal stops at the first match or compares names by case.
TEST(PelvaPrivacyCallbacksTest, ThirdPartyResponsesLoseSecurityHeaders) {
  const std::string raw = net::HttpUtil::AssembleRawHeaders(
      "HTTP/1.1 200 OK\r\n"
      "Strict-Transport-Security: max-age=100\r\n"
      "Expect-CT: max-age=1\r\n"
      "Public-Key-Pins: pin\r\n"
      "Public-Key-Pins-Report-Only: pin\r\n"
      "strict-transport-security: max-age=200\r\n"
      "Content-Type: text/plain\r\n");
  // One original serves every row, so a call that edited it in place would spoil the rows after
  // it; the check after the loop confirms it still has its header.
  auto original = base::MakeRefCounted<net::HttpResponseHeaders>(raw);
  struct Case {
    const char* request_url;
    const char* tab_origin;
    bool removed;
  } const kCases[] = {
      {"https://tracker.com/p.js", "https://page.com/", true},
      {"https://cdn.page.com/p.js", "https://page.com/", false},
      {"https://page.com/p.js", "https://page.com/", false},
      // Private registries count: two users of one hosting suffix differ.
      {"https://a.github.io/p.js", "https://b.github.io/", true},
  };
  for (const Case& c : kCases) {
    scoped_refptr<net::HttpResponseHeaders> override_headers;
    RemoveThirdPartyHSTSHeaders(GURL(c.request_url), GURL(c.tab_origin),
                                original.get(), &override_headers);
    // Whether an override exists is itself part of the result: a same-site response must leave the
    // slot empty, since a filled slot means that the headers were replaced.
    ASSERT_EQ(!!override_headers, c.removed) << c.request_url;
    if (override_headers) {
      for (const char* name :
           {"Strict-Transport-Security", "Expect-CT", "Public-Key-Pins",
            "Public-Key-Pins-Report-Only"}) {
        EXPECT_FALSE(override_headers->HasHeader(name)) << c.request_url;
      }
      // The copy has to keep everything else, both the unrelated headers and the status line.
      EXPECT_EQ(override_headers->GetNormalizedHeader("Content-Type"),
                "text/plain");
      EXPECT_EQ(override_headers->response_code(), 200);
    }
  }
  EXPECT_TRUE(original->HasHeader("Strict-Transport-Security"));

  // An existing override is edited in place; no headers at all: nothing.
  auto existing = base::MakeRefCounted<net::HttpResponseHeaders>(raw);
  // `slot` and `existing` refer to one object, so their equality after the call shows that no
  // second copy was made. The original is null here, which is allowed because the override is
  // already filled.
  scoped_refptr<net::HttpResponseHeaders> slot = existing;
  RemoveThirdPartyHSTSHeaders(GURL("https://t.com/"), GURL("https://p.com/"),
                              nullptr, &slot);
  EXPECT_EQ(slot, existing);
  EXPECT_FALSE(existing->HasHeader("Strict-Transport-Security"));
  // With neither an original nor an override the helper must return before it tries to copy, and
  // leave the slot empty.
  scoped_refptr<net::HttpResponseHeaders> empty;
  RemoveThirdPartyHSTSHeaders(GURL("https://t.com/"), GURL("https://p.com/"),
                              nullptr, &empty);
  EXPECT_FALSE(empty);
}

}  // namespace
}  // namespace pelva
