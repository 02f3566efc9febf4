/*
 * Parses extension match patterns into scheme, host, port and path, and tests URLs against those
 * parts. Parse() resets the object, checks everything in local variables and stores the fields
 * only at the end, so a failed parse leaves parsed_ false and the pattern matching nothing.
 * MatchesURL() tests scheme, host, port and path in that order and stops at the first mismatch.
 * Parse() also rebuilds a normalised text, on which equality and ordering rest.
 */
#include "extensions/common/url_pattern.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/check.h"
#include "base/strings/string_util.h"
#include "url/gurl.h"

namespace {

constexpr std::string_view kSchemeSeparator = "://";

int SchemeBit(std::string_view scheme) {
  if (scheme == "http") {
    return URLPattern::SCHEME_HTTP;
  }
  if (scheme == "https") {
    return URLPattern::SCHEME_HTTPS;
  }
  if (scheme == "file") {
    return URLPattern::SCHEME_FILE;
  }
  // No bit: such a scheme passes only when the mask is SCHEME_ALL.
  return 0;
}

std::string_view StripTrailingDot(std::string_view host) {
  // A lone "." is kept, because an empty host in a subdomain pattern means any host.
  if (host.size() > 1 && host.back() == '.') {
    host.remove_suffix(1);
  }
  return host;
}

bool IsValidPort(std::string_view port) {
  if (port == "*") {
    return true;
  }
  // Five digits at most keep `value` within 99999, so the sum below cannot overflow before the
  // range test.
  if (port.empty() || port.size() > 5) {
    return false;
  }
  int value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') {
      return false;
    }
    value = value * 10 + (c - '0');
  }
  return value <= 65535;
}

// IPv4 in canonical dotted form, or a bracketed IPv6 address: hosts that have
// no subdomains.
bool IsIPLiteral(std::string_view host) {
  if (!host.empty() && host.front() == '[') {
    return true;
  }
  int dots = 0;
  for (char c : host) {
    if (c == '.') {
      ++dots;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return dots == 3;
}

// Glob match where only '*' is special. Backtracks to the last '*' only, so
// the cost is O(text × pattern) at worst and no memory is taken.
bool GlobMatch(std::string_view text, std::string_view pattern) {
  size_t t = 0, p = 0;
  size_t star = std::string_view::npos, star_t = 0;
  while (t < text.size()) {
    // Tested before the literal comparison, so a '*' in the pattern stays a wildcard even where
    // the text has a '*' too.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_t = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++star_t;
    } else {
      return false;
    }
  }
  // Stars left over match an empty run: "/a*" matches "/a".
  while (p < pattern.size() && pattern[p] == '*') {
    ++p;
  }
  return p == pattern.size();
}

// The canonical form of a host name written in a pattern, or nothing when
// the text is no host.
std::optional<std::string> CanonicalizeHost(std::string_view host) {
  // '@', '?', '#' and '\' are delimiters to a URL parser, which could otherwise take a different
  // host out of the text than the one written.
  if (host.find_first_of("@?#\\ ") != std::string_view::npos) {
    return std::nullopt;
  }
  // GURL does the canonicalising, so pattern hosts get the same form as the hosts of the URLs they
  // are compared with: "Example.COM" becomes "example.com". The tests after it reject text that
  // spilled into another part of the URL.
  GURL url(std::string("http://").append(host).append("/"));
  if (!url.is_valid() || url.has_username() || url.has_password() ||
      url.has_port() || url.path_piece() != "/" || url.has_query() ||
      url.has_ref() || url.host_piece().empty()) {
    return std::nullopt;
  }
  return std::string(url.host_piece());
}

}  // namespace

// static
const char* URLPattern::GetParseResultString(ParseResult result) {
  switch (result) {
    case ParseResult::kSuccess:
      return "Success.";
    case ParseResult::kMissingSchemeSeparator:
      return "Missing scheme separator.";
    case ParseResult::kInvalidScheme:
      return "Invalid scheme.";
    case ParseResult::kWrongSchemeSeparator:
      return "Wrong scheme type.";
    case ParseResult::kEmptyHost:
      return "Host can not be empty.";
    case ParseResult::kInvalidHostWildcard:
      return "Invalid host wildcard.";
    case ParseResult::kEmptyPath:
      return "Empty path.";
    case ParseResult::kInvalidPort:
      return "Invalid port.";
    case ParseResult::kInvalidHost:
      return "Invalid host.";
  }
  return "";
}

URLPattern::URLPattern(int valid_schemes) : valid_schemes_(valid_schemes) {}

URLPattern::URLPattern(int valid_schemes, std::string_view pattern)
    : valid_schemes_(valid_schemes) {
  ParseResult result = Parse(pattern);
  CHECK(result == ParseResult::kSuccess)
      << GetParseResultString(result) << " " << pattern;
}

URLPattern::URLPattern(const URLPattern&) = default;
URLPattern::URLPattern(URLPattern&&) noexcept = default;
URLPattern& URLPattern::operator=(const URLPattern&) = default;
URLPattern& URLPattern::operator=(URLPattern&&) noexcept = default;
URLPattern::~URLPattern() = default;

// Leaves valid_schemes_ alone, so the object can be parsed again under the same mask.
void URLPattern::Reset() {
  match_all_urls_ = false;
  match_subdomains_ = false;
  parsed_ = false;
  scheme_.clear();
  host_.clear();
  port_ = "*";
  path_.clear();
  text_.clear();
}

URLPattern::ParseResult URLPattern::Parse(std::string_view pattern) {
  Reset();
  if (pattern == kAllUrlsPattern) {
    // With this flag MatchesURL() looks at nothing but validity and scheme. The other fields are
    // set so that the single host, port and path tests accept everything too.
    match_all_urls_ = true;
    match_subdomains_ = true;
    scheme_ = "*";
    path_ = "/*";
    text_ = kAllUrlsPattern;
    parsed_ = true;
    return ParseResult::kSuccess;
  }

  size_t colon = pattern.find(':');
  if (colon == std::string_view::npos) {
    return ParseResult::kMissingSchemeSeparator;
  }
  std::string scheme = base::ToLowerASCII(pattern.substr(0, colon));
  // Checked before the separator, so an unknown scheme is reported as such even when "://" is also
  // wrong.
  if (!IsValidScheme(scheme)) {
    return ParseResult::kInvalidScheme;
  }
  if (pattern.substr(colon, kSchemeSeparator.size()) != kSchemeSeparator) {
    return ParseResult::kWrongSchemeSeparator;
  }
  std::string_view rest = pattern.substr(colon + kSchemeSeparator.size());
  size_t path_start = rest.find('/');
  if (path_start == std::string_view::npos) {
    return ParseResult::kEmptyPath;
  }
  std::string_view host_port = rest.substr(0, path_start);
  std::string_view path = rest.substr(path_start);

  const bool is_file = scheme == "file";
  if (host_port.empty() && !is_file) {
    return ParseResult::kEmptyHost;
  }

  std::string_view host = host_port;
  std::string_view port = "*";
  size_t port_colon = std::string_view::npos;
  // Colons inside the brackets belong to the IPv6 address. In "[::1]:80" the bracket closes at
  // index 4, so the port colon is at 5 and the host is "[::1]".
  if (!host.empty() && host.front() == '[') {
    size_t close = host.find(']');
    if (close == std::string_view::npos) {
      return ParseResult::kInvalidHost;
    }
    if (close + 1 < host.size()) {
      if (host[close + 1] != ':') {
        return ParseResult::kInvalidHost;
      }
      port_colon = close + 1;
    }
  } else {
    port_colon = host.rfind(':');
  }
  if (port_colon != std::string_view::npos) {
    port = host.substr(port_colon + 1);
    host = host.substr(0, port_colon);
    // A file pattern may not carry a port at all, not even ":*".
    if (!IsValidPort(port) || is_file) {
      return ParseResult::kInvalidPort;
    }
  }

  bool match_subdomains = false;
  if (host == "*") {
    match_subdomains = true;
    host = {};
  } else if (host.starts_with("*.")) {
    match_subdomains = true;
    host.remove_prefix(2);
    if (host.empty()) {
      return ParseResult::kInvalidHost;
    }
  }
  // A leading "*" or "*." is gone by now, so any star left, as in "*a.com" or "a.*.com", is
  // misplaced.
  if (host.find('*') != std::string_view::npos) {
    return ParseResult::kInvalidHostWildcard;
  }
  std::string canonical_host;
  if (!host.empty()) {
    // The dot goes after canonicalisation, which may itself leave one (an
    // ignorable code point before it is dropped).
    std::optional<std::string> canonical = CanonicalizeHost(host);
    if (!canonical) {
      return ParseResult::kInvalidHost;
    }
    canonical_host = std::string(StripTrailingDot(*canonical));
    // "a.com.." names no host that a trailing dot could be ignored on.
    if (canonical_host.ends_with('.')) {
      return ParseResult::kInvalidHost;
    }
  } else if (!match_subdomains && !is_file) {
    return ParseResult::kEmptyHost;
  }

  scheme_ = std::move(scheme);
  host_ = std::move(canonical_host);
  match_subdomains_ = match_subdomains;
  port_ = std::string(port);
  path_ = std::string(path);
  text_ = scheme_ + std::string(kSchemeSeparator);
  if (match_subdomains_) {
    text_ += host_.empty() ? "*" : "*.";
  }
  text_ += host_;
  if (port_ != "*") {
    text_ += ":" + port_;
  }
  text_ += path_;
  parsed_ = true;
  return ParseResult::kSuccess;
}

void URLPattern::SetValidSchemes(int valid_schemes) {
  valid_schemes_ = valid_schemes;
}

bool URLPattern::IsValidScheme(std::string_view scheme) const {
  // Needs its own test, because a scheme without a bit would fail the mask test below even with
  // all bits set.
  if (valid_schemes_ == SCHEME_ALL) {
    return true;
  }
  if (scheme == "*") {
    return valid_schemes_ & (SCHEME_HTTP | SCHEME_HTTPS);
  }
  return valid_schemes_ & SchemeBit(scheme);
}

bool URLPattern::MatchesScheme(std::string_view scheme) const {
  // The mask counts at match time as well: "*://a.com/" parsed with only SCHEME_HTTPS matches no
  // http URL, and SetValidSchemes() can narrow a pattern already parsed.
  if (!parsed_ || !IsValidScheme(scheme)) {
    return false;
  }
  if (match_all_urls_) {
    return true;
  }
  if (scheme_ == "*") {
    return scheme == "http" || scheme == "https";
  }
  return scheme == scheme_;
}

bool URLPattern::MatchesHost(std::string_view host) const {
  if (!parsed_) {
    return false;
  }
  if (match_subdomains_ && host_.empty()) {
    return true;
  }
  host = StripTrailingDot(host);
  if (host == host_) {
    return true;
  }
  // The dots of an IP address do not separate subdomains, so an address matches only by the
  // equality test above.
  if (!match_subdomains_ || IsIPLiteral(host)) {
    return false;
  }
  return host.size() > host_.size() + 1 && host.ends_with(host_) &&
         host[host.size() - host_.size() - 1] == '.';
}

bool URLPattern::MatchesHost(const GURL& url) const {
  return MatchesHost(url.host_piece());
}

bool URLPattern::MatchesPort(int port) const {
  if (port_ == "*") {
    return true;
  }
  return std::to_string(port) == port_;
}

bool URLPattern::MatchesPath(std::string_view path) const {
  return parsed_ && GlobMatch(path, path_);
}

bool URLPattern::MatchesURL(const GURL& url) const {
  if (!url.is_valid() || !MatchesScheme(url.scheme_piece())) {
    return false;
  }
  if (match_all_urls_) {
    return true;
  }
  // EffectiveIntPort() fills in the scheme's default, so a ":443" pattern matches an https URL
  // that names no port.
  if (!MatchesHost(url) || !MatchesPort(url.EffectiveIntPort())) {
    return false;
  }
  // A query becomes part of the matched text, so the path "/go" does not match "/go?y" but "/go*"
  // does.
  if (!url.has_query()) {
    return MatchesPath(url.path_piece());
  }
  std::string path_and_query(url.path_piece());
  path_and_query.append("?").append(url.query_piece());
  return MatchesPath(path_and_query);
}

std::string URLPattern::GetAsString() const {
  return text_;
}

// Only the text counts, not the scheme mask, and this must agree with operator== below for ordered
// containers.
bool operator<(const URLPattern& a, const URLPattern& b) {
  return a.text_ < b.text_;
}

bool operator==(const URLPattern& a, const URLPattern& b) {
  return a.text_ == b.text_;
}
