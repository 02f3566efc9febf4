// The site a request's cookies are first-party to: the top-level site when
// every frame up to the top is same-site with it, else null (a cross-site
// context, where only third-party rules apply).
//
//   net::SiteForCookies sfc = net::SiteForCookies::FromUrl(top_url);
//   sfc.RepresentativeUrl();  // "https://example.com/"
//
// A copyable value; any thread.
#ifndef STANDIN_NET_COOKIES_SITE_FOR_COOKIES_H_
#define STANDIN_NET_COOKIES_SITE_FOR_COOKIES_H_

#include "net/base/schemeful_site.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace net {

class SiteForCookies {
 public:
  // The null site: no first party.
  SiteForCookies() = default;

  static SiteForCookies FromUrl(const GURL& url) {
    return FromOrigin(url::Origin::Create(url));
  }
  static SiteForCookies FromOrigin(const url::Origin& origin) {
    SiteForCookies result;
    if (!origin.opaque()) {
      result.site_ = SchemefulSite(origin);
    }
    return result;
  }

  bool IsNull() const { return site_.opaque(); }
  // Opaque when null.
  const SchemefulSite& site() const { return site_; }
  // The site's URL; empty when null.
  GURL RepresentativeUrl() const { return IsNull() ? GURL() : site_.GetURL(); }

  friend bool operator==(const SiteForCookies&,
                         const SiteForCookies&) = default;

 private:
  SchemefulSite site_;
};

}  // namespace net

#endif  // STANDIN_NET_COOKIES_SITE_FOR_COOKIES_H_
