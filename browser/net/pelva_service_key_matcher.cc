#include "browser/net/pelva_service_key_matcher.h"

#include <array>
#include <string>

#include "base/logging.h"
#include "base/no_destructor.h"
#include "extensions/common/url_pattern.h"
#include "url/gurl.h"

namespace pelva {
namespace {

// https only; the leading "*." covers the domain itself and every
// subdomain at any depth.
URLPattern MakeServicePattern(const char* domain) {
  URLPattern pattern(URLPattern::SCHEME_HTTPS);
  const std::string text = std::string("https://*.") + domain + "/*";
  if (pattern.Parse(text) != URLPattern::ParseResult::kSuccess) {
    // A misconfigured build matches nothing rather than every URL.
    LOG(ERROR) << "Invalid service domain: " << domain;
    return URLPattern(URLPattern::SCHEME_HTTPS);
  }
  return pattern;
}

}  // namespace

bool ShouldAddPelvaServiceKeyHeader(const GURL& url) {
  static const base::NoDestructor<std::array<URLPattern, 2>> patterns(
      std::array<URLPattern, 2>{MakeServicePattern(TESSAL_SERVICE_DOMAIN),
                                MakeServicePattern(TESSAL_SERVICE_DOMAIN_ALT)});
  return (*patterns)[0].MatchesURL(url) || (*patterns)[1].MatchesURL(url);
}

}  // namespace pelva
