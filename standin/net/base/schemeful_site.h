// net::SchemefulSite: a scheme and a registrable domain (or a host where
// there is none). Two frames are same-site when their sites are equal.
//
//   net::SchemefulSite(GURL("https://a.example.com:8443/"))
//       == net::SchemefulSite(GURL("https://b.example.com/"));  // true
//
// Ports, subdomains and paths do not matter; schemes do, with ws and wss
// counted as http and https. An opaque origin's site is that origin: it
// equals only itself. An immutable value: copyable and movable.

#ifndef NET_BASE_SCHEMEFUL_SITE_H_
#define NET_BASE_SCHEMEFUL_SITE_H_

#include <iosfwd>
#include <string>

#include "url/origin.h"

class GURL;

namespace net {

class SchemefulSite {
 public:
  // An opaque site.
  SchemefulSite();
  explicit SchemefulSite(const url::Origin& origin);
  explicit SchemefulSite(const GURL& url);

  SchemefulSite(const SchemefulSite&);
  SchemefulSite(SchemefulSite&&) noexcept;
  SchemefulSite& operator=(const SchemefulSite&);
  SchemefulSite& operator=(SchemefulSite&&) noexcept;
  ~SchemefulSite();

  bool opaque() const { return site_as_origin_.opaque(); }
  // "https://example.com", or "null" when opaque.
  std::string Serialize() const;
  // "https://example.com/"; invalid when opaque.
  GURL GetURL() const;
  // Whether the site names a registrable domain or a host, as opposed to
  // being opaque or a file site without a host.
  bool has_registrable_domain_or_host() const;

  const url::Origin& GetInternalOriginForTesting() const {
    return site_as_origin_;
  }

  friend bool operator==(const SchemefulSite& a, const SchemefulSite& b) {
    return a.site_as_origin_ == b.site_as_origin_;
  }
  friend bool operator<(const SchemefulSite& a, const SchemefulSite& b) {
    return a.site_as_origin_ < b.site_as_origin_;
  }

 private:
  // The site as an origin: scheme, registrable domain or host, the scheme's
  // default port.
  url::Origin site_as_origin_;
};

std::ostream& operator<<(std::ostream& out, const SchemefulSite& site);

}  // namespace net

#endif  // NET_BASE_SCHEMEFUL_SITE_H_
