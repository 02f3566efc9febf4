/*
 * Builds and prints scheme, host and port triples that are either canonical throughout or left at
 * their defaults. The constructor taking parts tests them with IsCanonicalTriple(), while the one
 * taking a GURL copies pieces the URL parser has already normalised. Rejected input leaves the
 * scheme empty, and that is the mark of an invalid triple. Serialize() and GetURL() check it
 * first, and GetURL() builds on the text from Serialize().
 */
#include "url/scheme_host_port.h"

#include <ostream>

#include "base/strings/string_util.h"
#include "url/gurl.h"
#include "url/internal/canon.h"
#include "url/parsed.h"
#include "url/url_constants.h"
#include "url/url_util.h"

namespace url {
namespace {

bool IsCanonicalTriple(std::string_view scheme,
                       std::string_view host,
                       uint16_t port) {
  // GetSchemeType() ignores case, so capitals must be refused here. Otherwise "HTTPS" would be
  // accepted and compare unequal to "https".
  if (scheme.empty() || base::ToLowerASCII(scheme) != scheme) {
    return false;
  }
  switch (GetSchemeType(scheme)) {
    case SchemeType::kNonStandard:
      return false;
    case SchemeType::kFile:
      if (port != 0) {
        return false;
      }
      if (host.empty()) {
        return true;
      }
      break;
    case SchemeType::kStandard:
      if (host.empty()) {
        return false;
      }
      break;
  }
  // The host must come through canonicalisation unchanged. "EXAMPLE.com" turns into "example.com",
  // so it is refused rather than corrected.
  std::string canonical;
  return internal::CanonicalizeStandardHost(host, &canonical) &&
         canonical == host;
}

}  // namespace

SchemeHostPort::SchemeHostPort() = default;

SchemeHostPort::SchemeHostPort(std::string_view scheme,
                               std::string_view host,
                               uint16_t port) {
  if (IsCanonicalTriple(scheme, host, port)) {
    scheme_ = scheme;
    host_ = host;
    port_ = port;
  }
}

SchemeHostPort::SchemeHostPort(const GURL& url) {
  if (!url.is_valid() || !url.IsStandard()) {
    return;
  }
  int port = url.EffectiveIntPort();
  scheme_ = url.scheme_piece();
  host_ = url.host_piece();
  port_ = port == PORT_UNSPECIFIED ? 0 : static_cast<uint16_t>(port);
}

SchemeHostPort::SchemeHostPort(const SchemeHostPort&) = default;
SchemeHostPort::SchemeHostPort(SchemeHostPort&&) noexcept = default;
SchemeHostPort& SchemeHostPort::operator=(const SchemeHostPort&) = default;
SchemeHostPort& SchemeHostPort::operator=(SchemeHostPort&&) noexcept = default;
SchemeHostPort::~SchemeHostPort() = default;

std::string SchemeHostPort::Serialize() const {
  if (!IsValid()) {
    return std::string();
  }
  std::string out = scheme_;
  out.append(kStandardSchemeSeparator).append(host_);
  // Port 0 stands for "none" only where the scheme has no default port.
  const int default_port = DefaultPortForScheme(scheme_);
  // For https, 443 is left out and 8443 is written; port 0 is written too, as ":0", because it
  // differs from 443.
  if (default_port == PORT_UNSPECIFIED ? port_ != 0 : port_ != default_port) {
    out.push_back(':');
    out.append(std::to_string(port_));
  }
  return out;
}

GURL SchemeHostPort::GetURL() const {
  if (!IsValid()) {
    return GURL();
  }
  return GURL(Serialize() + "/");
}

std::ostream& operator<<(std::ostream& out, const SchemeHostPort& shp) {
  return out << "[" << shp.Serialize() << "]";
}

}  // namespace url
