// Registrable domains ("eTLD+1") from the public-suffix list: the part of a
// host that one registrant controls, which is what the browser means by a
// site.
//
//   GetDomainAndRegistry(GURL("https://a.b.example.co.uk/"),
//                        INCLUDE_PRIVATE_REGISTRIES);       // "example.co.uk"
//   GetDomainAndRegistry(GURL("https://me.blogspot.com/"),
//                        INCLUDE_PRIVATE_REGISTRIES);       //
//                        "me.blogspot.com"
//
// The list is the system's (libpsl, the newest of its built-in copy and the
// distribution's file), loaded once. Suffixes listed in the list's private
// section (hosting providers such as blogspot.com) count as registries only
// with INCLUDE_PRIVATE_REGISTRIES. IP addresses have no registrable domain.
// Thread-safe: the loaded list is immutable, and the per-host answers kept to
// spare repeated look-ups (a bounded cache) are behind sharded locks. A look-up
// allocates its result; a host seen before costs one hash and one lock.

#ifndef NET_BASE_REGISTRY_CONTROLLED_DOMAINS_REGISTRY_CONTROLLED_DOMAIN_H_
#define NET_BASE_REGISTRY_CONTROLLED_DOMAINS_REGISTRY_CONTROLLED_DOMAIN_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class GURL;

namespace url {
class Origin;
}

namespace net::registry_controlled_domains {

enum PrivateRegistryFilter {
  EXCLUDE_PRIVATE_REGISTRIES = 0,
  INCLUDE_PRIVATE_REGISTRIES,
};

// Whether a host whose top-level label is not in the list ("intranet",
// "foo.test") has that label as its registry.
enum UnknownRegistryFilter {
  EXCLUDE_UNKNOWN_REGISTRIES = 0,
  INCLUDE_UNKNOWN_REGISTRIES,
};

// The registrable domain: the registry and the one label before it, with a
// trailing dot kept ("example.com."). Empty for an IP address, a host that is
// itself a registry, a host with no known registry, and a URL without a
// standard host.
std::string GetDomainAndRegistry(const GURL& gurl,
                                 PrivateRegistryFilter filter);
// Empty for an opaque origin.
std::string GetDomainAndRegistry(const url::Origin& origin,
                                 PrivateRegistryFilter filter);
// `host` is canonicalised first; empty when it is not a valid host.
std::string GetDomainAndRegistry(std::string_view host,
                                 PrivateRegistryFilter filter);

// True when both hosts are non-empty and equal, or have the same non-empty
// registrable domain. Opaque origins and nullopt never match.
bool SameDomainOrHost(const GURL& gurl1,
                      const GURL& gurl2,
                      PrivateRegistryFilter filter);
bool SameDomainOrHost(const url::Origin& origin1,
                      const url::Origin& origin2,
                      PrivateRegistryFilter filter);
bool SameDomainOrHost(const url::Origin& origin1,
                      const std::optional<url::Origin>& origin2,
                      PrivateRegistryFilter filter);

// The length of the registry at the end of the URL's host, trailing dot
// included ("co.uk" for "a.co.uk"); 0 for an IP address, a host that is itself
// a registry or has none; std::string::npos for a URL without a host.
size_t GetRegistryLength(const GURL& gurl,
                         UnknownRegistryFilter unknown_filter,
                         PrivateRegistryFilter private_filter);
// The same for a host; std::string::npos when it is not a valid host.
size_t GetHostRegistryLength(std::string_view host,
                             UnknownRegistryFilter unknown_filter,
                             PrivateRegistryFilter private_filter);
// REQUIRES: `canon_host` is already canonical (as GURL::host() gives it).
size_t GetCanonicalHostRegistryLength(std::string_view canon_host,
                                      UnknownRegistryFilter unknown_filter,
                                      PrivateRegistryFilter private_filter);

// Whether `host` has a registry and a label before it.
bool HostHasRegistryControlledDomain(std::string_view host,
                                     UnknownRegistryFilter unknown_filter,
                                     PrivateRegistryFilter private_filter);

}  // namespace net::registry_controlled_domains

#endif  // NET_BASE_REGISTRY_CONTROLLED_DOMAINS_REGISTRY_CONTROLLED_DOMAIN_H_
