/*
 * Decides by URL whether a request gets the service key, and supplies that key. The patterns and
 * the key are built on first use and kept until the process ends.
 */
#include "components/static_redirect_helper/pelva_service_key_helper.h"

#include "base/no_destructor.h"
#include "components/static_redirect_helper/static_redirect_settings.h"
#include "extensions/common/url_pattern.h"
#include "url/gurl.h"

namespace {

// In a URLPattern, a leading "*." matches the domain itself as well as its subdomains, so one
// pattern covers both.
URLPattern ServiceDomainPattern(const char* domain) {
  return URLPattern(URLPattern::SCHEME_HTTPS,
                    std::string("https://*.") + domain + "/*");
}

}  // namespace

bool ShouldAddPelvaServiceKeyHeader(const GURL& url) {
  static const base::NoDestructor<URLPattern> first(
      ServiceDomainPattern(static_redirect_helper::kServiceDomain1));
  static const base::NoDestructor<URLPattern> second(
      ServiceDomainPattern(static_redirect_helper::kServiceDomain2));
  return first->MatchesURL(url) || second->MatchesURL(url);
}

const std::string& GetPelvaServiceKey() {
  // A build setting, so the key is not part of the source.
  static const base::NoDestructor<std::string> key(TESSAL_SERVICES_KEY);
  return *key;
}
