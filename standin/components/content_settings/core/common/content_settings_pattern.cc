#include "components/content_settings/core/common/content_settings_pattern.h"

#include <optional>

#include "base/strings/string_util.h"
#include "url/gurl.h"

namespace {

constexpr std::string_view kSchemeSeparator = "://";
constexpr std::string_view kDomainWildcard = "[*.]";
constexpr std::string_view kFileScheme = "file";

bool IsValidSchemeText(std::string_view scheme) {
  if (scheme.empty() || !base::IsAsciiAlpha(scheme[0])) {
    return false;
  }
  for (char c : scheme) {
    if (!base::IsAsciiAlpha(c) && !base::IsAsciiDigit(c) && c != '+' &&
        c != '-' && c != '.') {
      return false;
    }
  }
  return true;
}

// Characters that would make the URL parser read part of the host as another
// component, or that have no place in a host at all.
bool HasForbiddenHostCharacter(std::string_view host) {
  for (char c : host) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '/' ||
        c == '\\' || c == '?' || c == '#' || c == '@' || c == '*') {
      return true;
    }
  }
  return false;
}

struct CanonicalHost {
  std::string host;
  bool is_ip = false;
};

std::optional<CanonicalHost> CanonicalizeHostOnce(std::string_view host) {
  // Trailing dots name the same host. They go before canonicalising too,
  // since they can change how the rest reads ("0.." is no IPv4 address but
  // "0" is), and again after, so the canonical text is a fixed point.
  while (host.ends_with('.')) {
    host.remove_suffix(1);
  }
  if (host.empty() || HasForbiddenHostCharacter(host)) {
    return std::nullopt;
  }
  // A colon belongs only inside an IPv6 literal.
  bool bracketed = host.front() == '[';
  if (bracketed != (host.back() == ']') ||
      (!bracketed && host.find(':') != std::string_view::npos)) {
    return std::nullopt;
  }
  GURL url(std::string("http://").append(host).append("/"));
  if (!url.is_valid() || url.host().empty()) {
    return std::nullopt;
  }
  std::string canonical = url.host();
  while (!canonical.empty() && canonical.back() == '.') {
    canonical.pop_back();
  }
  if (canonical.empty() ||
      canonical.size() > ContentSettingsPattern::kMaxHostLength) {
    return std::nullopt;
  }
  return CanonicalHost{std::move(canonical), url.HostIsIPAddress()};
}

// A pattern prints its canonical host, so that host must read back as
// itself: one whose unescaping made it something else ("%2a" becoming a
// wildcard character) is refused.
std::optional<CanonicalHost> CanonicalizeHost(std::string_view host) {
  std::optional<CanonicalHost> canonical = CanonicalizeHostOnce(host);
  if (!canonical) {
    return std::nullopt;
  }
  std::optional<CanonicalHost> again = CanonicalizeHostOnce(canonical->host);
  if (!again || again->host != canonical->host) {
    return std::nullopt;
  }
  // What the printed host reads as ("6.6.1.2.%2E" is no IPv4 address, but
  // its canonical text is).
  return again;
}

std::optional<std::string> CanonicalizePort(std::string_view port) {
  if (port.empty() || port.size() > 5) {
    return std::nullopt;
  }
  int value = 0;
  for (char c : port) {
    if (!base::IsAsciiDigit(c)) {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 65535) {
    return std::nullopt;
  }
  return std::to_string(value);
}

bool IsSubDomainOrEqual(std::string_view host, std::string_view domain) {
  if (domain.empty() || host == domain) {
    return true;
  }
  return host.size() > domain.size() && host.ends_with(domain) &&
         host[host.size() - domain.size() - 1] == '.';
}

// Walks a host's labels from the top-level one down, so that a domain is a
// prefix of its subdomains. Allocates nothing: patterns are compared on
// every rule insertion.
class ReversedLabels {
 public:
  explicit ReversedLabels(std::string_view host) : rest_(host) {}
  bool Next(std::string_view* label) {
    if (rest_.empty()) {
      return false;
    }
    size_t dot = rest_.rfind('.');
    if (dot == std::string_view::npos) {
      *label = rest_;
      rest_ = std::string_view();
    } else {
      *label = rest_.substr(dot + 1);
      rest_ = rest_.substr(0, dot);
    }
    return true;
  }

 private:
  std::string_view rest_;
};

using Relation = ContentSettingsPattern::Relation;

Relation DisjointByOrder(bool this_first) {
  return this_first ? ContentSettingsPattern::DISJOINT_ORDER_PRE
                    : ContentSettingsPattern::DISJOINT_ORDER_POST;
}

// A part that is either a wildcard or one value: the value is the more
// specific; two different values share nothing.
Relation CompareSimplePart(bool a_wild,
                           const std::string& a,
                           bool b_wild,
                           const std::string& b) {
  if (a_wild && b_wild) {
    return ContentSettingsPattern::IDENTITY;
  }
  if (a_wild) {
    return ContentSettingsPattern::SUCCESSOR;
  }
  if (b_wild) {
    return ContentSettingsPattern::PREDECESSOR;
  }
  if (a == b) {
    return ContentSettingsPattern::IDENTITY;
  }
  return DisjointByOrder(a < b);
}

// Hosts rank as their reversed label sequences, where a sequence sorts before
// any sequence it extends, and an exact host before the same host with its
// subdomains. That is a total order in which every host ranks ahead of the
// domain wildcards that cover it.
Relation CompareHost(const ContentSettingsPattern::PatternParts& a,
                     const ContentSettingsPattern::PatternParts& b) {
  if (a.host == b.host && a.has_domain_wildcard == b.has_domain_wildcard) {
    return ContentSettingsPattern::IDENTITY;
  }
  ReversedLabels walk_a(a.host);
  ReversedLabels walk_b(b.host);
  std::string_view label_a;
  std::string_view label_b;
  bool more_a = walk_a.Next(&label_a);
  bool more_b = walk_b.Next(&label_b);
  while (more_a && more_b) {
    if (label_a != label_b) {
      return DisjointByOrder(label_a < label_b);
    }
    more_a = walk_a.Next(&label_a);
    more_b = walk_b.Next(&label_b);
  }
  if (!more_a && !more_b) {
    // Same host, one with subdomains: the exact host is the more specific.
    return a.has_domain_wildcard ? ContentSettingsPattern::SUCCESSOR
                                 : ContentSettingsPattern::PREDECESSOR;
  }
  if (!more_a) {
    return a.has_domain_wildcard ? ContentSettingsPattern::SUCCESSOR
                                 : ContentSettingsPattern::DISJOINT_ORDER_POST;
  }
  return b.has_domain_wildcard ? ContentSettingsPattern::PREDECESSOR
                               : ContentSettingsPattern::DISJOINT_ORDER_PRE;
}

}  // namespace

ContentSettingsPattern::ContentSettingsPattern() = default;

ContentSettingsPattern::ContentSettingsPattern(PatternParts parts,
                                               bool is_valid)
    : parts_(std::move(parts)), is_valid_(is_valid) {}

// static
bool ContentSettingsPattern::IsNonWildcardDomainNonPortScheme(
    std::string_view scheme) {
  for (std::string_view s : {"chrome", "chrome-extension", "chrome-search",
                             "chrome-untrusted", "devtools", "isolated-app"}) {
    if (scheme == s) {
      return true;
    }
  }
  return false;
}

// static
ContentSettingsPattern ContentSettingsPattern::Wildcard() {
  return ContentSettingsPattern(PatternParts(), true);
}

// static
ContentSettingsPattern ContentSettingsPattern::FromURLNoWildcard(
    const GURL& url) {
  if (!url.is_valid()) {
    return ContentSettingsPattern();
  }
  if (url.SchemeIsFile()) {
    return FromString(url.scheme() + "://" + url.path());
  }
  if (!url.has_host() || url.EffectiveIntPort() < 0) {
    return ContentSettingsPattern();
  }
  return FromString(url.scheme() + "://" + url.host() + ":" +
                    std::to_string(url.EffectiveIntPort()));
}

// static
ContentSettingsPattern ContentSettingsPattern::FromString(
    std::string_view spec) {
  if (spec.empty() || spec.size() > kMaxPatternLength) {
    return ContentSettingsPattern();
  }
  for (char c : spec) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      return ContentSettingsPattern();
    }
  }
  if (spec == "*") {
    return Wildcard();
  }

  PatternParts parts;
  std::string_view rest = spec;
  size_t separator = spec.find(kSchemeSeparator);
  if (separator != std::string_view::npos) {
    std::string_view scheme = spec.substr(0, separator);
    rest = spec.substr(separator + kSchemeSeparator.size());
    if (scheme != "*") {
      if (!IsValidSchemeText(scheme)) {
        return ContentSettingsPattern();
      }
      parts.scheme = base::ToLowerASCII(scheme);
      parts.is_scheme_wildcard = false;
    }
  }

  if (!parts.is_scheme_wildcard && parts.scheme == kFileScheme) {
    // "file:///path": no host, no port, an exact path or "/*".
    if (!rest.starts_with('/')) {
      return ContentSettingsPattern();
    }
    parts.host.clear();
    parts.has_domain_wildcard = false;
    if (rest == "/*") {
      return ContentSettingsPattern(std::move(parts), true);
    }
    // Only a path: no query or fragment, and nothing that canonicalises to
    // the wildcard path's text.
    if (rest.find_first_of("?#") != std::string_view::npos) {
      return ContentSettingsPattern();
    }
    GURL url(std::string("file://").append(rest));
    if (!url.is_valid() || !url.host().empty() || url.path_piece() == "/*") {
      return ContentSettingsPattern();
    }
    parts.path = url.path();
    parts.is_path_wildcard = false;
    return ContentSettingsPattern(std::move(parts), true);
  }

  std::string_view host_port = rest;
  size_t slash = rest.find('/');
  if (slash != std::string_view::npos) {
    std::string_view path = rest.substr(slash);
    host_port = rest.substr(0, slash);
    if (path != "/*") {
      return ContentSettingsPattern();
    }
  }

  std::string_view host = host_port;
  std::optional<std::string_view> port;
  size_t port_start = host_port.starts_with('[')
                          ? host_port.find(']')
                          : std::string_view::size_type(0);
  if (port_start == std::string_view::npos) {
    return ContentSettingsPattern();
  }
  size_t colon = host_port.find(':', port_start);
  if (colon != std::string_view::npos) {
    host = host_port.substr(0, colon);
    port = host_port.substr(colon + 1);
  }

  if (port && *port != "*") {
    std::optional<std::string> canonical_port = CanonicalizePort(*port);
    if (!canonical_port) {
      return ContentSettingsPattern();
    }
    parts.port = std::move(*canonical_port);
    parts.is_port_wildcard = false;
  }

  if (host == "*") {
    return ContentSettingsPattern(std::move(parts), true);
  }
  parts.has_domain_wildcard = host.starts_with(kDomainWildcard);
  if (parts.has_domain_wildcard) {
    host.remove_prefix(kDomainWildcard.size());
  }
  std::optional<CanonicalHost> canonical_host = CanonicalizeHost(host);
  // "[*.]" before an IP address has no subdomains to cover.
  if (!canonical_host || (parts.has_domain_wildcard && canonical_host->is_ip)) {
    return ContentSettingsPattern();
  }
  parts.host = std::move(canonical_host->host);
  return ContentSettingsPattern(std::move(parts), true);
}

bool ContentSettingsPattern::MatchesAllHosts() const {
  return parts_.has_domain_wildcard && parts_.host.empty();
}

bool ContentSettingsPattern::Matches(const GURL& url) const {
  if (!is_valid_) {
    return false;
  }
  if (!parts_.is_scheme_wildcard && parts_.scheme != url.scheme_piece()) {
    return false;
  }
  std::string_view host = url.host_piece();
  while (host.ends_with('.')) {
    host.remove_suffix(1);
  }
  if (parts_.has_domain_wildcard ? !IsSubDomainOrEqual(host, parts_.host)
                                 : host != parts_.host) {
    return false;
  }
  if (!parts_.is_port_wildcard) {
    int port = url.EffectiveIntPort();
    if (port < 0 || std::to_string(port) != parts_.port) {
      return false;
    }
  }
  if (!parts_.is_path_wildcard && url.path_piece() != parts_.path) {
    return false;
  }
  return true;
}

std::string ContentSettingsPattern::ToString() const {
  if (!is_valid_) {
    return std::string();
  }
  if (parts_ == PatternParts()) {
    return "*";
  }
  std::string out;
  if (!parts_.is_scheme_wildcard) {
    out.append(parts_.scheme).append(kSchemeSeparator);
  }
  if (!parts_.is_scheme_wildcard && parts_.scheme == kFileScheme) {
    out.append(parts_.is_path_wildcard ? "/*" : parts_.path);
    return out;
  }
  if (MatchesAllHosts()) {
    out.append("*");
  } else {
    if (parts_.has_domain_wildcard) {
      out.append(kDomainWildcard);
    }
    out.append(parts_.host);
  }
  if (!parts_.is_port_wildcard) {
    out.append(":").append(parts_.port);
  }
  return out;
}

ContentSettingsPattern::Relation ContentSettingsPattern::Compare(
    const ContentSettingsPattern& other) const {
  // Invalid patterns rank after every valid one and equal to each other.
  if (!is_valid_ || !other.is_valid_) {
    if (is_valid_ == other.is_valid_) {
      return IDENTITY;
    }
    return is_valid_ ? DISJOINT_ORDER_PRE : DISJOINT_ORDER_POST;
  }
  const PatternParts& a = parts_;
  const PatternParts& b = other.parts_;
  const Relation relations[] = {
      CompareHost(a, b),
      CompareSimplePart(a.is_scheme_wildcard, a.scheme, b.is_scheme_wildcard,
                        b.scheme),
      CompareSimplePart(a.is_port_wildcard, a.port, b.is_port_wildcard, b.port),
      CompareSimplePart(a.is_path_wildcard, a.path, b.is_path_wildcard, b.path),
  };
  bool disjoint = false;
  Relation first = IDENTITY;
  for (Relation r : relations) {
    disjoint |= r == DISJOINT_ORDER_PRE || r == DISJOINT_ORDER_POST;
    if (first == IDENTITY) {
      first = r;
    }
  }
  if (first == IDENTITY) {
    return IDENTITY;
  }
  bool this_first = first > 0;
  if (disjoint) {
    return DisjointByOrder(this_first);
  }
  return this_first ? PREDECESSOR : SUCCESSOR;
}
