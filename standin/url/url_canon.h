// Host canonicalisation for callers that hold a host rather than a URL (site
// patterns, registrable-domain look-ups).
//
//   url::CanonHostInfo info;
//   std::string host = url::CanonicalizeStandardHost("EXAMPLE.com", &info);
//
// Stateless; safe on any thread.

#ifndef URL_URL_CANON_H_
#define URL_URL_CANON_H_

#include <string>
#include <string_view>

namespace url {

struct CanonHostInfo {
  enum Family {
    NEUTRAL,  // a domain name
    BROKEN,   // no valid host
    IPV4,
    IPV6,
  };
  bool IsIPAddress() const { return family == IPV4 || family == IPV6; }

  Family family = NEUTRAL;
};

// `host` in the form a standard URL gives it (lower case, IDNA to ASCII,
// canonical IPv4, bracketed IPv6), or "" with family BROKEN when no URL could
// carry it.
std::string CanonicalizeStandardHost(std::string_view host,
                                     CanonHostInfo* info);

// The IDNA to-ASCII conversion GURL applies to non-ASCII hosts (UTS #46,
// non-transitional): "B\u00FCcher.de" gives "xn--bcher-kva.de". False when the
// host cannot be converted. It checks nothing else: a host with characters no
// URL host may hold converts if IDNA allows them.
bool IDNToASCII(std::u16string_view src, std::u16string* out);

// Whether a host in canonical form is an IPv4 or bracketed IPv6 address.
bool HostIsIPAddress(std::string_view canonical_host);

}  // namespace url

#endif  // URL_URL_CANON_H_
