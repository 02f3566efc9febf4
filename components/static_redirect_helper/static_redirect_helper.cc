/*
 * Rewrites the URLs of the browser's own service requests by fixed host and path patterns: some go
 * to a proxy host, some to a placeholder or another page. Each Apply function tests its patterns
 * in order, writes the output URL only on a match and returns a result code.
 * ApplyStaticRedirectsToRequest runs all three on one request and then adds the service key header
 * where the final URL calls for it. The rule sets are built on first use and never destroyed.
 */
#include "components/static_redirect_helper/static_redirect_helper.h"

#include <string>

#include "base/no_destructor.h"
#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "components/static_redirect_helper/static_redirect_settings.h"
#include "extensions/common/url_pattern.h"
#include "services/network/public/cpp/resource_request.h"
#include "url/gurl.h"

namespace static_redirect_helper {

namespace {

constexpr int kWeb = URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS;
constexpr int kHttps = URLPattern::SCHEME_HTTPS;

// The web store's own extension, whose updates go through the update proxy.
constexpr char kWebStoreExtensionId[] = "pkedcjkdefgpdelpbcmbmeomcjbeemfm";
// The certificate-revocation-set and Widevine components.
constexpr char kCrlSetComponentId[] = "hfnkpimlhhgieaddgfemjhofmfblmnib";
constexpr char kWidevineComponentId[] = "oimompecagnajdejgnnjijobebaeigek";

URLPattern Pattern(int schemes, const std::string& text) {
  return URLPattern(schemes, text);
}

std::string Https(const char* host, const char* path) {
  return std::string("https://") + host + path;
}

// The "*" scheme stands for http or https, within the schemes the pattern is built with.
std::string AnyWeb(const std::string& host, const std::string& path) {
  return "*://" + host + path;
}

GURL ReplaceHost(const GURL& url, const char* host, bool force_https) {
  GURL::Replacements replacements;
  if (force_https) {
    replacements.SetSchemeStr("https");
  }
  replacements.SetHostStr(host);
  return url.ReplaceComponents(replacements);
}

struct StaticRules {
  URLPattern web_store_download{kWeb,
                                AnyWeb(std::string("*.") + kUpdateCdnDomain,
                                       std::string("/edgedl/chromewebstore/*") +
                                           kWebStoreExtensionId + "*")};
  URLPattern client_services{kWeb, Https(kClientServicesHost, "/*")};
  // A pattern's path is matched against path and query together, and "?" is literal, so an entry
  // page without a query doesn't match.
  URLPattern issue_entry{
      kWeb, AnyWeb(kIssueTrackerHost, "/p/chromium/issues/entry?*")};
};

// The allowed patterns are exceptions cut out of the broader report patterns, so they only have an
// effect when they are tested first.
struct SafeBrowsingRules {
  URLPattern allowed[2] = {
      Pattern(kHttps,
              Https(kSafeBrowsingSecureHost,
                    "/safebrowsing/clientreport/download*")),
      Pattern(kHttps,
              Https(kSafeBrowsingHost,
                    "/safebrowsing/clientreport/crx-list-info*")),
  };
  URLPattern report[4] = {
      Pattern(kHttps,
              Https(kSafeBrowsingSecureHost, "/safebrowsing/clientreport/*")),
      Pattern(kHttps, Https(kSafeBrowsingHost, "/safebrowsing/clientreport/*")),
      Pattern(kHttps, Https(kSafeBrowsingHost, "/safebrowsing/report*")),
      Pattern(kHttps, Https(kSafeBrowsingHost, "/safebrowsing/uploads/*")),
  };
};

struct ServiceRules {
  URLPattern geolocation{
      kHttps, Https(kGeolocationApiHost, "/geolocation/v1/geolocate?key=*")};
  // Used only for its host, so the bare "/" doesn't limit it to the root page.
  URLPattern safe_browsing_api{kHttps, Https(kSafeBrowsingApiHost, "/")};
  URLPattern safe_browsing_download{
      kHttps,
      Https(kSafeBrowsingSecureHost, "/safebrowsing/clientreport/download")};
  URLPattern safe_browsing_crx_list{
      kHttps,
      Https(kSafeBrowsingHost, "/safebrowsing/clientreport/crx-list-info")};
  URLPattern crl_set{
      kWeb, AnyWeb(kDownloadHost, "/release2/chrome_component/*crl-set*")};
  URLPattern cdn_components{kWeb,
                            AnyWeb(std::string("*.") + kUpdateCdnDomain,
                                   "/edgedl/release2/chrome_component/*")};
  URLPattern search_components{
      kWeb, AnyWeb(kSearchHost, "/dl/release2/chrome_component/*")};
  URLPattern crl_set_delta{kWeb, AnyWeb(kStorageHost,
                                        std::string("/update-delta/") +
                                            kCrlSetComponentId + "/*crxd")};
  URLPattern autofill{kHttps, Https(kStaticContentHost, "/autofill/*")};
  URLPattern cdn_any{kWeb, AnyWeb(std::string("*.") + kUpdateCdnDomain, "/*")};
  URLPattern download_any{kWeb, AnyWeb(kDownloadHost, "/*")};
  // This pattern and the next one carve the Widevine component out of the two catch-all patterns
  // above.
  URLPattern cdn_widevine{
      kWeb, AnyWeb(std::string("*.") + kUpdateCdnDomain,
                   std::string("/*") + kWidevineComponentId + "*")};
  URLPattern download_widevine{
      kWeb,
      AnyWeb(kDownloadHost, std::string("/*") + kWidevineComponentId + "*")};
};

}  // namespace

// kOk comes back both after a redirect and when nothing matched, so a caller learns of a redirect
// only from new_url, which is left untouched without a match.
int ApplyStaticRedirectRules(const GURL& url, GURL* new_url) {
  static const base::NoDestructor<StaticRules> rules;
  if (rules->web_store_download.MatchesURL(url)) {
    *new_url = ReplaceHost(url, kUpdateProxyHost, /*force_https=*/true);
    return kOk;
  }
  // Compares the host alone, so any path on it is blocked.
  if (rules->client_services.MatchesHost(url)) {
    *new_url = GURL(kBlockedPlaceholderURL);
    return kBlockedByClient;
  }
  if (rules->issue_entry.MatchesURL(url)) {
    *new_url = GURL(kReportProblemURL);
    return kOk;
  }
  return kOk;
}

bool IsSafeBrowsingReportURL(const GURL& url) {
  static const base::NoDestructor<SafeBrowsingRules> rules;
  // On the secure host, /safebrowsing/clientreport/download?x=1 fits both an allowed and a report
  // pattern, and this loop returns false first. A path such as /safebrowsing/clientreport/other
  // fits only the report pattern and gives true.
  for (const URLPattern& pattern : rules->allowed) {
    if (pattern.MatchesURL(url)) {
      return false;
    }
  }
  for (const URLPattern& pattern : rules->report) {
    if (pattern.MatchesURL(url)) {
      return true;
    }
  }
  return false;
}

int ApplySafeBrowsingReportRedirect(const GURL& url, GURL* new_url) {
  if (!IsSafeBrowsingReportURL(url)) {
    return kOk;
  }
  *new_url = GURL(kBlockedPlaceholderURL);
  return kAborted;
}

int ApplyServiceRedirectRules(const GURL& url, GURL* new_url) {
  static const base::NoDestructor<ServiceRules> rules;
  // The new URL is built from scratch, so the key and other query text of the request are dropped.
  if (rules->geolocation.MatchesURL(url)) {
    *new_url = GURL(std::string(kGeolocationEndpoint) +
                    "?key=" + kGeolocationPlaceholderKey);
    return kOk;
  }
  // Whole hosts are matched here, whatever the path, and the request keeps its own scheme.
  if (rules->safe_browsing_api.MatchesHost(url) ||
      rules->safe_browsing_download.MatchesHost(url) ||
      rules->safe_browsing_crx_list.MatchesHost(url)) {
    *new_url = ReplaceHost(url, kServiceProxyHost, /*force_https=*/false);
    return kOk;
  }
  if (rules->autofill.MatchesURL(url)) {
    *new_url = GURL(kBlockedPlaceholderURL);
    return kBlockedByClient;
  }
  // Sends everything on the update CDN and the download host to the proxy, except paths that
  // contain the Widevine id. That exception belongs to the two catch-all terms; a URL that fits
  // one of the first four patterns is redirected in any case.
  if (rules->crl_set.MatchesURL(url) || rules->cdn_components.MatchesURL(url) ||
      rules->search_components.MatchesURL(url) ||
      rules->crl_set_delta.MatchesURL(url) ||
      (rules->cdn_any.MatchesURL(url) &&
       !rules->cdn_widevine.MatchesURL(url)) ||
      (rules->download_any.MatchesURL(url) &&
       !rules->download_widevine.MatchesURL(url))) {
    *new_url = ReplaceHost(url, kServiceProxyHost, /*force_https=*/true);
    return kOk;
  }
  return kOk;
}

// Works on a copy, so the caller's request stays as it was.
network::ResourceRequest ApplyStaticRedirectsToRequest(
    const network::ResourceRequest& request) {
  // Starts empty, which later means that no rule matched. All three calls look at the original URL
  // and write to this one variable, so if several match, the last one wins; reordering them
  // changes the result.
  GURL new_url;
  ApplySafeBrowsingReportRedirect(request.url, &new_url);
  ApplyServiceRedirectRules(request.url, &new_url);
  ApplyStaticRedirectRules(request.url, &new_url);
  network::ResourceRequest copy = request;
  if (!new_url.is_empty()) {
    copy.url = new_url;
  }
  // Tests the URL after redirection: a request sent on to a service domain gets the key, and one
  // redirected away from it doesn't.
  if (!GetPelvaServiceKey().empty() &&
      ShouldAddPelvaServiceKeyHeader(copy.url)) {
    copy.headers.SetHeader(kPelvaServiceKeyHeader, GetPelvaServiceKey());
  }
  return copy;
}

}  // namespace static_redirect_helper
