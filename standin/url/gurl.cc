/*
 * Parses a URL string once into canonical text (`spec_`) plus the offsets of its parts
 * (`parsed_`), and answers queries by slicing that text. Derived URLs come about in two ways:
 * ReplaceComponents() writes new text and parses it all again, while the origin, empty-path and
 * no-ref methods cut the canonical text and adjust the offsets by hand. In both, text and offsets
 * must match exactly. A URL that fails to parse keeps its input text with the offsets reset, and
 * most derivations answer it with an empty GURL.
 */
#include "url/gurl.h"

#include <ostream>

#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "url/internal/canon.h"
#include "url/url_constants.h"
#include "url/url_util.h"

namespace {

// Appends `text` with each byte of `delimiters` escaped, so a replaced part
// cannot spill into the next one when the whole URL is parsed again.
void AppendWithDelimitersEscaped(std::string_view text,
                                 std::string_view delimiters,
                                 std::string* out) {
  for (char c : text) {
    // '%' is in none of the delimiter sets passed here, so escapes already in the text are not
    // escaped twice: with "?#", "a?b%20" becomes "a%3Fb%20".
    if (delimiters.find(c) != std::string_view::npos) {
      out->push_back('%');
      base::AppendHexEncodedByte(static_cast<uint8_t>(c), *out);
    } else {
      out->push_back(c);
    }
  }
}

// A replacement host must be one host: any delimiter would make the parse
// read it as another part of the URL.
bool IsPlausibleHost(std::string_view host) {
  // An IPv6 literal may hold colons, but its first ']' must also be its last character: "[::1]"
  // passes, "[::1]:80" does not. An empty host passes here; ReplaceComponents() decides whether
  // the scheme allows one.
  if (!host.empty() && host.front() == '[') {
    return host.find_first_of("/\\?#@") == std::string_view::npos &&
           host.back() == ']' && host.find(']') == host.size() - 1;
  }
  return host.find_first_of("/\\?#@:") == std::string_view::npos;
}

// A scheme text that cannot run into the rest of the URL ("http:evil").
bool IsValidScheme(std::string_view scheme) {
  if (scheme.empty() || !base::IsAsciiAlpha(scheme[0])) {
    return false;
  }
  for (char c : scheme) {
    if (!base::IsAsciiAlphaNumeric(c) && c != '+' && c != '-' && c != '.') {
      return false;
    }
  }
  return true;
}

}  // namespace

GURL::GURL() = default;

GURL::GURL(std::string_view url_string) {
  is_valid_ = url::internal::Canonicalize(url_string, &spec_, &parsed_);
  if (!is_valid_) {
    // On failure the input replaces whatever the canonicaliser wrote, and the offsets are reset so
    // that none points into text that was never canonical.
    spec_.assign(url_string);
    parsed_ = url::Parsed();
  }
}

GURL::GURL(const GURL&) = default;
GURL::GURL(GURL&&) noexcept = default;
GURL& GURL::operator=(const GURL&) = default;
GURL& GURL::operator=(GURL&&) noexcept = default;
GURL::~GURL() = default;

// Parses and checks nothing: the caller must pass offsets that fit `spec`, and canonical text when
// `is_valid` is true.
GURL::GURL(std::string spec, const url::Parsed& parsed, bool is_valid)
    : spec_(std::move(spec)), parsed_(parsed), is_valid_(is_valid) {}

GURL GURL::FromCanonical(bool valid,
                         std::string&& spec,
                         const url::Parsed& parsed,
                         std::string_view input) {
  if (!valid) {
    return GURL(std::string(input), url::Parsed(), false);
  }
  return GURL(std::move(spec), parsed, true);
}

// The empty string is allocated once and never freed, so the returned reference stays good even
// during shutdown.
const std::string& GURL::spec() const {
  static const std::string* const kEmpty = new std::string();
  return is_valid_ ? spec_ : *kEmpty;
}

GURL GURL::Resolve(std::string_view relative) const {
  if (!is_valid_) {
    return GURL();
  }
  std::string out;
  url::Parsed parsed;
  bool valid =
      url::internal::ResolveRelative(spec_, parsed_, relative, &out, &parsed);
  // When resolving fails, the result is invalid and carries the `relative` text, not the base's.
  return FromCanonical(valid, std::move(out), parsed, relative);
}

// Each part is in one of three states: untouched (keeps its own text), cleared (touched, no value)
// or set. A refused replacement gives an invalid URL that still carries the old text.
GURL GURL::ReplaceComponents(const Replacements& r) const {
  if (!is_valid_) {
    return *this;
  }
  using R = Replacements;
  auto part = [&](R::Field p, const url::Component& own) -> std::string_view {
    if (!r.touches(p)) {
      return Piece(own);
    }
    return r.parts_[p] ? std::string_view(*r.parts_[p]) : std::string_view();
  };
  // Tells an empty part from an absent one: a query set to "" still writes its '?', a cleared one
  // writes nothing.
  auto present = [&](R::Field p, const url::Component& own) {
    return r.touches(p) ? r.parts_[p].has_value() : own.is_valid();
  };

  const std::string_view scheme = part(R::kScheme, parsed_.scheme);
  // Judged by the new scheme, so a scheme change also changes which rules apply below.
  const bool standard = url::IsStandard(scheme);
  const std::string_view host = part(R::kHost, parsed_.host);
  const std::string_view port = part(R::kPort, parsed_.port);
  // An empty host would let the re-parse take the path for the host.
  const bool needs_host =
      url::GetSchemeType(scheme) == url::SchemeType::kStandard;
  if ((r.touches(R::kHost) && !IsPlausibleHost(host)) ||
      (needs_host && host.empty())) {
    return GURL(spec_, url::Parsed(), false);
  }
  if (r.touches(R::kScheme) && !IsValidScheme(scheme)) {
    return GURL(spec_, url::Parsed(), false);
  }
  // Digits only, so "80/x" cannot spill into the path. An empty or cleared port passes and is left
  // out below.
  if (r.touches(R::kPort) && !base::ContainsOnlyChars(port, "0123456789")) {
    return GURL(spec_, url::Parsed(), false);
  }

  std::string text;
  text.reserve(spec_.size() + 16);
  text.append(scheme).push_back(':');
  const bool has_authority = standard || parsed_.host.is_valid() ||
                             (r.touches(R::kHost) && r.parts_[R::kHost]);
  if (has_authority) {
    text.append("//");
    std::string_view username = part(R::kUsername, parsed_.username);
    std::string_view password = part(R::kPassword, parsed_.password);
    if (!username.empty() || !password.empty()) {
      // The first ':' ends the username, so one inside it is escaped; later ones belong to the
      // password and may stay. "a:b" with "c:d" gives "a%3Ab:c:d@".
      AppendWithDelimitersEscaped(username, ":@/\\?#", &text);
      if (!password.empty()) {
        text.push_back(':');
        AppendWithDelimitersEscaped(password, "@/\\?#", &text);
      }
      text.push_back('@');
    }
    text.append(host);
    if (!port.empty()) {
      text.push_back(':');
      text.append(port);
    }
  }
  std::string_view path = part(R::kPath, parsed_.path);
  // Without this slash, host "a.com" and path "x" would read back as the host "a.comx". Standard
  // schemes take a leading backslash as a slash, so it needs none.
  if (has_authority && !path.empty() && path.front() != '/' &&
      !(standard && path.front() == '\\')) {
    text.push_back('/');
  }
  if (!has_authority && path.starts_with("//")) {
    // Without a host, "//" would read back as the start of one.
    text.append("/.");
  }
  AppendWithDelimitersEscaped(path, "?#", &text);
  if (present(R::kQuery, parsed_.query)) {
    text.push_back('?');
    // Only '#' can end a query. The ref comes last, so nothing in it needs escaping.
    AppendWithDelimitersEscaped(part(R::kQuery, parsed_.query), "#", &text);
  }
  if (present(R::kRef, parsed_.ref)) {
    text.push_back('#');
    text.append(part(R::kRef, parsed_.ref));
  }
  // The full parse canonicalises the new parts and may still reject the result.
  return GURL(text);
}

GURL GURL::DeprecatedGetOriginAsURL() const {
  if (!is_valid_ || !IsStandard()) {
    return GURL();
  }
  std::string out(scheme_piece());
  out.append("://").append(host_piece());
  if (has_port()) {
    out.append(":").append(port_piece());
  }
  out.push_back('/');
  url::Parsed parsed;
  parsed.scheme = parsed_.scheme;
  int shift = parsed_.host.begin - (parsed_.scheme.len + 3);
  parsed.host = url::Component(parsed_.host.begin - shift, parsed_.host.len);
  if (has_port()) {
    parsed.port = url::Component(parsed_.port.begin - shift, parsed_.port.len);
  }
  parsed.path = url::Component(static_cast<int>(out.size()) - 1, 1);
  return GURL(std::move(out), parsed, true);
}

GURL GURL::GetWithEmptyPath() const {
  if (!is_valid_ || !IsStandard()) {
    return GURL();
  }
  url::Parsed parsed = parsed_;
  // User info, host and port lie before the path and are kept, so their offsets stay right.
  std::string out = spec_.substr(0, parsed_.path.begin);
  out.push_back('/');
  parsed.path.len = 1;
  parsed.query.reset();
  parsed.ref.reset();
  return GURL(std::move(out), parsed, true);
}

GURL GURL::GetWithoutRef() const {
  if (!is_valid_ || !has_ref()) {
    return *this;
  }
  url::Parsed parsed = parsed_;
  parsed.ref.reset();
  // `ref.begin` is just past the '#', so one less drops the '#' too.
  return GURL(spec_.substr(0, parsed_.ref.begin - 1), parsed, true);
}

GURL GURL::GetAsReferrer() const {
  if (!is_valid_ || !SchemeIsHTTPOrHTTPS()) {
    return GURL();
  }
  // With nothing to strip, a copy saves the rebuild and second parse.
  if (!has_ref() && !parsed_.username.is_valid() &&
      !parsed_.password.is_valid()) {
    return *this;
  }
  Replacements r;
  r.ClearUsername();
  r.ClearPassword();
  r.ClearRef();
  return ReplaceComponents(r);
}

bool GURL::IsStandard() const {
  return is_valid_ && url::IsStandard(scheme_piece());
}

// Only the path is compared, so a query or ref does not matter: "about:blank#x" still counts.
bool GURL::IsAboutBlank() const {
  return SchemeIs(url::kAboutScheme) && !has_host() &&
         path_piece() == url::kAboutBlankPath;
}

bool GURL::IsAboutSrcdoc() const {
  return SchemeIs(url::kAboutScheme) && !has_host() &&
         path_piece() == url::kAboutSrcdocPath;
}

// An exact comparison: the argument must be lower case, as canonical schemes are.
bool GURL::SchemeIs(std::string_view lower_ascii_scheme) const {
  return scheme_piece() == lower_ascii_scheme;
}

bool GURL::SchemeIsHTTPOrHTTPS() const {
  return SchemeIs(url::kHttpScheme) || SchemeIs(url::kHttpsScheme);
}

bool GURL::SchemeIsWSOrWSS() const {
  return SchemeIs(url::kWsScheme) || SchemeIs(url::kWssScheme);
}

bool GURL::SchemeIsFile() const {
  return SchemeIs(url::kFileScheme);
}

bool GURL::SchemeIsBlob() const {
  return SchemeIs(url::kBlobScheme);
}

bool GURL::SchemeIsCryptographic() const {
  return SchemeIs(url::kHttpsScheme) || SchemeIs(url::kWssScheme);
}

bool GURL::HostIsIPAddress() const {
  return is_valid_ && IsStandard() &&
         url::internal::IsCanonicalIPAddress(host_piece());
}

std::string_view GURL::HostNoBracketsPiece() const {
  std::string_view h = host_piece();
  // "[::1]" becomes "::1". The size check keeps a lone bracket from matching as both ends.
  if (h.size() >= 2 && h.front() == '[' && h.back() == ']') {
    h = h.substr(1, h.size() - 2);
  }
  return h;
}

std::string GURL::HostNoBrackets() const {
  return std::string(HostNoBracketsPiece());
}

int GURL::IntPort() const {
  if (!has_port()) {
    return url::PORT_UNSPECIFIED;
  }
  int value = 0;
  for (char c : port_piece()) {
    // Relies on the port being decimal digits: "443" builds up as 4, 44, 443.
    value = value * 10 + (c - '0');
  }
  return value;
}

int GURL::EffectiveIntPort() const {
  int port = IntPort();
  if (port == url::PORT_UNSPECIFIED && IsStandard()) {
    return url::DefaultPortForScheme(scheme_piece());
  }
  return port;
}

bool GURL::DomainIs(std::string_view canonical_domain) const {
  std::string_view host = host_piece();
  if (!is_valid_ || host.empty() || canonical_domain.empty()) {
    return false;
  }
  // A fully qualified host matches a domain written without the final dot, but a domain written
  // with one needs it in the host too.
  if (host.back() == '.' && canonical_domain.back() != '.') {
    host.remove_suffix(1);
  }
  if (host.size() < canonical_domain.size() ||
      !base::EqualsCaseInsensitiveASCII(
          host.substr(host.size() - canonical_domain.size()),
          canonical_domain)) {
    return false;
  }
  // The match must start at a label: "badexample.com" is not in
  // "example.com".
  return host.size() == canonical_domain.size() ||
         canonical_domain.front() == '.' ||
         host[host.size() - canonical_domain.size() - 1] == '.';
}

std::ostream& operator<<(std::ostream& out, const GURL& url) {
  // Goes around spec(), which would print nothing for an invalid URL.
  return out << url.possibly_invalid_spec();
}
