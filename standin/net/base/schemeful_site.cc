/*
 * Reduces an origin to its site by building a second origin from a normalised scheme, a
 * registrable domain or host, and the scheme's default port. Both converting constructors end in
 * SiteOf, a URL being turned into an origin first. The accessors and the header's comparisons then
 * just read the stored result.
 */
#include "net/base/schemeful_site.h"

#include <ostream>

#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"
#include "url/url_constants.h"
#include "url/url_util.h"

namespace net {
namespace {

url::Origin SiteOf(const url::Origin& origin) {
  if (origin.opaque()) {
    return origin;
  }
  std::string scheme = origin.scheme();
  if (scheme == url::kWsScheme) {
    scheme = url::kHttpScheme;
  } else if (scheme == url::kWssScheme) {
    scheme = url::kHttpsScheme;
  }
  std::string host = registry_controlled_domains::GetDomainAndRegistry(
      origin, registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  // IP addresses, localhost and bare public suffixes have no registrable domain, so the whole host
  // stands in.
  if (host.empty()) {
    host = origin.host();
  }
  // Schemes without a default port, such as file, get 0.
  const int default_port = url::DefaultPortForScheme(scheme);
  std::optional<url::Origin> site = url::Origin::CreateFromNormalizedTuple(
      scheme, host,
      default_port == url::PORT_UNSPECIFIED
          ? 0
          : static_cast<uint16_t>(default_port));
  // The tuple of a valid origin always makes a valid site; stay opaque if not.
  return site ? *site : origin.DeriveNewOpaqueOrigin();
}

}  // namespace

SchemefulSite::SchemefulSite() = default;

SchemefulSite::SchemefulSite(const url::Origin& origin)
    : site_as_origin_(SiteOf(origin)) {}

SchemefulSite::SchemefulSite(const GURL& url)
    : SchemefulSite(url::Origin::Create(url)) {}

SchemefulSite::SchemefulSite(const SchemefulSite&) = default;
SchemefulSite::SchemefulSite(SchemefulSite&&) noexcept = default;
SchemefulSite& SchemefulSite::operator=(const SchemefulSite&) = default;
SchemefulSite& SchemefulSite::operator=(SchemefulSite&&) noexcept = default;
SchemefulSite::~SchemefulSite() = default;

std::string SchemefulSite::Serialize() const {
  return site_as_origin_.Serialize();
}

GURL SchemefulSite::GetURL() const {
  return site_as_origin_.GetURL();
}

bool SchemefulSite::has_registrable_domain_or_host() const {
  return !site_as_origin_.host().empty();
}

std::ostream& operator<<(std::ostream& out, const SchemefulSite& site) {
  return out << site.GetInternalOriginForTesting().GetDebugString();
}

}  // namespace net
