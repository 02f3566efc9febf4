/*
 * Parses a cookie line received for a URL and decides which URLs the resulting cookie goes with.
 * Create splits the line at semicolons, takes name and value from the first part and attributes
 * from the rest, then settles domain, path and expiry through the local helpers, returning null
 * when a rule fails. A domain cookie is stored with a leading dot and a host cookie without one,
 * and IncludeForURL matches by suffix or exactly to suit.
 */
#include "net/cookies/canonical_cookie.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

namespace net {

namespace {

// Control characters are refused before any trimming, so only spaces and
// tabs are left to trim.
std::string_view Trim(std::string_view text) {
  return base::TrimWhitespaceASCII(text, base::TRIM_ALL);
}

// Control characters other than the tab end no cookie the platform keeps.
bool HasControlCharacter(std::string_view text) {
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20 without
    // this cast, so non-ASCII text would be refused.
    unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) {
      return true;
    }
  }
  return false;
}

// The path a cookie without a Path attribute gets: the URL's directory.
std::string DefaultPath(const GURL& url) {
  std::string path = url.path();
  size_t slash = path.rfind('/');
  // For /a/b/c the last slash is at 4 and the result is /a/b; for /a it is at 0, which would leave
  // an empty path, so / is returned.
  if (path.empty() || path[0] != '/' || slash == 0 ||
      slash == std::string::npos) {
    return "/";
  }
  return path.substr(0, slash);
}

// The cookie domain `domain_attribute` names for `host`, or none when the
// host may not set it (another site, or a public suffix).
std::optional<std::string> CookieDomain(const std::string& host,
                                        std::string_view domain_attribute) {
  if (domain_attribute.empty()) {
    return host;
  }
  std::string domain = base::ToLowerASCII(domain_attribute);
  // One leading dot is ignored, so .example.com and example.com name the same domain. A lone dot
  // leaves nothing and is refused.
  if (domain[0] == '.') {
    domain.erase(0, 1);
  }
  if (domain.empty()) {
    return std::nullopt;
  }
  // The character before the suffix must be a dot. For example.com, a.example.com passes with its
  // dot at index 1 (13 - 11 - 1), while badexample.com fails.
  const bool host_in_domain =
      host == domain ||
      (host.size() > domain.size() &&
       host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
       host[host.size() - domain.size() - 1] == '.');
  if (!host_in_domain) {
    return std::nullopt;
  }
  if (registry_controlled_domains::GetDomainAndRegistry(
          domain, registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES)
          .empty()) {
    // A public suffix (or an IP address): only its host itself.
    return host == domain ? std::optional<std::string>(host) : std::nullopt;
  }
  return "." + domain;
}

// When the cookie expires: null for a session cookie, the distant past for
// a Max-Age of zero or less, otherwise no later than kMaxExpiryAge on.
base::Time Expiry(base::Time creation,
                  std::optional<std::string_view> max_age,
                  std::optional<std::string_view> expires) {
  const base::Time latest = creation + CanonicalCookie::kMaxExpiryAge;
  int64_t seconds = 0;
  // A Max-Age that parses decides alone; Expires is looked at only when it is absent or not a
  // number.
  if (max_age && base::StringToInt64(*max_age, &seconds)) {
    // The null time already stands for a session cookie, so immediate expiry needs a different
    // value.
    if (seconds <= 0) {
      return base::Time::Min();
    }
    // Testing against the cap first keeps huge counts out of the addition.
    return seconds >= CanonicalCookie::kMaxExpiryAge.InSeconds()
               ? latest
               : creation + base::Seconds(seconds);
  }
  base::Time parsed;
  if (expires &&
      base::Time::FromUTCString(std::string(*expires).c_str(), &parsed)) {
    // Only the upper end is capped; a date in the past stays as it is.
    return std::min(parsed, latest);
  }
  return base::Time();
}

}  // namespace

CanonicalCookie::CanonicalCookie(std::string name,
                                 std::string value,
                                 std::string domain,
                                 std::string path,
                                 bool secure,
                                 bool http_only,
                                 base::Time creation,
                                 base::Time expiry)
    : name_(std::move(name)),
      value_(std::move(value)),
      domain_(std::move(domain)),
      path_(std::move(path)),
      secure_(secure),
      http_only_(http_only),
      creation_date_(creation),
      expiry_date_(expiry) {}

// static
std::unique_ptr<CanonicalCookie> CanonicalCookie::Create(
    const GURL& url,
    std::string_view line,
    base::Time creation_time) {
  if (!url.is_valid() || !url.has_host() || HasControlCharacter(line)) {
    return nullptr;
  }
  std::vector<std::string_view> parts;
  for (size_t begin = 0;;) {
    size_t semicolon = line.find(';', begin);
    // For the last part `semicolon` is npos, and the oversized count makes substr stop at the end
    // of the line. At least one part is pushed even for an empty line, which parts[0] relies on.
    parts.push_back(line.substr(begin, semicolon - begin));
    if (semicolon == std::string_view::npos) {
      break;
    }
    begin = semicolon + 1;
  }
  std::string_view pair = parts[0];
  // Only the first = splits: a=b=c is named a with value b=c. With no = the whole part is the
  // value of a nameless cookie.
  size_t equals = pair.find('=');
  std::string_view name =
      equals == std::string_view::npos ? std::string_view() : Trim(pair.substr(0, equals));
  std::string_view value = Trim(
      equals == std::string_view::npos ? pair : pair.substr(equals + 1));
  // The size limit applies to name and value together, after trimming.
  if ((name.empty() && value.empty()) ||
      name.size() + value.size() > kMaxCookieNamePlusValueSize) {
    return nullptr;
  }

  std::string_view domain_attribute;
  std::string path;
  bool secure = false;
  bool http_only = false;
  std::optional<std::string_view> max_age;
  std::optional<std::string_view> expires;
  // Keys match in any case and unknown ones are passed over. A later Domain, Max-Age or Expires
  // overwrites an earlier one, while Secure and HttpOnly count by presence, whatever short value
  // follows.
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string_view attribute = parts[i];
    size_t eq = attribute.find('=');
    std::string key = base::ToLowerASCII(Trim(attribute.substr(0, eq)));
    std::string_view attribute_value =
        eq == std::string_view::npos ? std::string_view()
                                     : Trim(attribute.substr(eq + 1));
    // Over-long attribute values are ignored, as the platform does.
    if (attribute_value.size() > kMaxCookieAttributeValueSize) {
      continue;
    }
    if (key == "domain") {
      domain_attribute = attribute_value;
    } else if (key == "path") {
      if (!attribute_value.empty() && attribute_value[0] == '/') {
        path = std::string(attribute_value);
      }
    } else if (key == "secure") {
      secure = true;
    } else if (key == "httponly") {
      http_only = true;
    } else if (key == "max-age") {
      max_age = attribute_value;
    } else if (key == "expires") {
      expires = attribute_value;
    }
  }
  std::optional<std::string> domain =
      CookieDomain(url.host(), domain_attribute);
  if (!domain) {
    return nullptr;
  }
  if (secure && !url.SchemeIsCryptographic()) {
    return nullptr;
  }
  // Name and value are still views into `line`, so they are copied into strings that the cookie
  // owns.
  return std::make_unique<CanonicalCookie>(
      std::string(name), std::string(value), std::move(*domain),
      path.empty() ? DefaultPath(url) : std::move(path), secure, http_only,
      creation_time, Expiry(creation_time, max_age, expires));
}

bool CanonicalCookie::IncludeForURL(const GURL& url) const {
  if (!url.is_valid() || (secure_ && !url.SchemeIsCryptographic())) {
    return false;
  }
  const std::string host = url.host();
  if (IsDomainCookie()) {
    // Dropping the stored dot lets the bare domain match as well as its subdomains.
    std::string_view domain = std::string_view(domain_).substr(1);
    const bool in_domain =
        host == domain ||
        (host.size() > domain.size() + 1 &&
         std::string_view(host).substr(host.size() - domain.size()) == domain &&
         host[host.size() - domain.size() - 1] == '.');
    if (!in_domain) {
      return false;
    }
  } else if (host != domain_) {
    return false;
  }
  const std::string request_path = url.path().empty() ? "/" : url.path();
  // A request path shorter than path_ compares unequal here, so the index below stays in range.
  if (request_path.compare(0, path_.size(), path_) != 0) {
    return false;
  }
  // The prefix must end at a segment boundary: path_ /a accepts /a and /a/b but not /ab, while /a/
  // needs no further check.
  return request_path.size() == path_.size() || path_.back() == '/' ||
         request_path[path_.size()] == '/';
}

// Name, domain and path form the identity; value, flags and dates may differ. Since domain_
// includes the dot, a host cookie and a domain cookie for one host are distinct.
bool CanonicalCookie::IsEquivalent(const CanonicalCookie& other) const {
  return name_ == other.name_ && domain_ == other.domain_ &&
         path_ == other.path_;
}

}  // namespace net
