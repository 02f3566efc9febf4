// A pattern of URLs that a content-settings rule applies to: a scheme, a host
// (optionally with all its subdomains), a port and, for file URLs, a path,
// each possibly a wildcard.
//
//   auto p = ContentSettingsPattern::FromString("https://[*.]example.com");
//   p.Matches(GURL("https://www.example.com:8443/a"));  // true
//
// Text syntax: "*" (everything), or "[scheme://][host][:port][/path]", where
// scheme and port may be "*", host is "*" (any host), "[*.]domain" (the
// domain and its subdomains) or one host, and a missing scheme or port is a
// wildcard. Paths count only for "file:" patterns ("file:///*" or an exact
// path); for other schemes the path is "/*" or absent. Text that does not
// parse gives an invalid pattern, which matches nothing; parsing never fails
// harder than that, whatever the input.
//
// Order: Compare() ranks patterns by precedence, most specific first (host,
// then scheme, port and path). The ranking is a strict total order, so rules
// sorted by it have one stable order.
//
// Copyable value; any thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_CONTENT_SETTINGS_PATTERN_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_CONTENT_SETTINGS_PATTERN_H_

#include <stddef.h>

#include <string>
#include <string_view>

class GURL;

class ContentSettingsPattern {
 public:
  // How one pattern ranks against another. PREDECESSOR and SUCCESSOR: the
  // patterns overlap and this one is the more (less) specific; DISJOINT_*:
  // they share no URL and this one sorts before (after) the other.
  enum Relation {
    DISJOINT_ORDER_POST = -2,
    SUCCESSOR = -1,
    IDENTITY = 0,
    PREDECESSOR = 1,
    DISJOINT_ORDER_PRE = 2,
  };

  // Longer pattern texts are rejected as invalid (the longest URL the
  // platform handles).
  static constexpr size_t kMaxPatternLength = 2 * 1024 * 1024;
  // A canonical host past the DNS limit cannot name a site.
  static constexpr size_t kMaxHostLength = 255;

  struct PatternParts {
    std::string scheme;
    bool is_scheme_wildcard = true;
    // Canonical; empty with has_domain_wildcard means any host.
    std::string host;
    bool has_domain_wildcard = true;
    std::string port;
    bool is_port_wildcard = true;
    std::string path;
    bool is_path_wildcard = true;

    friend bool operator==(const PatternParts&, const PatternParts&) = default;
  };

  // An invalid pattern.
  ContentSettingsPattern();

  static ContentSettingsPattern FromString(std::string_view pattern_spec);
  // Schemes whose patterns name one exact host and no port (the browser's
  // own pages, extensions, developer tools).
  static bool IsNonWildcardDomainNonPortScheme(std::string_view scheme);
  // Matches every URL.
  static ContentSettingsPattern Wildcard();
  // The URL's scheme, host and port exactly, every path ("file:" URLs:
  // their path). Invalid for an invalid URL or one without a host.
  static ContentSettingsPattern FromURLNoWildcard(const GURL& url);

  bool IsValid() const { return is_valid_; }
  bool Matches(const GURL& url) const;
  // Any host (the host part is the bare wildcard).
  bool MatchesAllHosts() const;
  bool HasDomainWildcard() const { return parts_.has_domain_wildcard; }
  const std::string& GetHost() const { return parts_.host; }
  const PatternParts& parts() const { return parts_; }

  // The text FromString() reads back as an equal pattern; "" when invalid.
  std::string ToString() const;

  Relation Compare(const ContentSettingsPattern& other) const;

  friend bool operator==(const ContentSettingsPattern& a,
                         const ContentSettingsPattern& b) {
    return a.is_valid_ == b.is_valid_ && a.parts_ == b.parts_;
  }
  // Lower precedence than `other` (sorts after it).
  bool operator<(const ContentSettingsPattern& other) const {
    return Compare(other) < 0;
  }
  bool operator>(const ContentSettingsPattern& other) const {
    return Compare(other) > 0;
  }

 private:
  ContentSettingsPattern(PatternParts parts, bool is_valid);

  PatternParts parts_;
  bool is_valid_ = false;
};

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_CONTENT_SETTINGS_PATTERN_H_
