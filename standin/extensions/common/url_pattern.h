// URLPattern: an extension-style match pattern, "<scheme>://<host><path>",
// or "<all_urls>".
//
//   URLPattern pattern(URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS);
//   if (pattern.Parse("*://*.example.com/go/*") == ParseResult::kSuccess)
//     pattern.MatchesURL(GURL("https://www.example.com/go/x?y"));  // true
//
// The scheme is a name or "*" (http and https); only schemes in the
// pattern's valid-scheme mask parse and match. The host is "*" (any host), a
// host name, or "*." followed by a host name (that host and every subdomain
// of it); it may carry ":<port>" or ":*". The path is a glob in which only
// "*" is a wildcard (any run of characters); it is matched against the URL's
// path followed by "?" and the query when the URL has one. One trailing dot
// of a host is ignored on both sides.
//
// A value type: copyable, and immutable once parsed, so safe to share.

#ifndef EXTENSIONS_COMMON_URL_PATTERN_H_
#define EXTENSIONS_COMMON_URL_PATTERN_H_

#include <string>
#include <string_view>

class GURL;

class URLPattern {
 public:
  enum SchemeMasks {
    SCHEME_NONE = 0,
    SCHEME_HTTP = 1 << 0,
    SCHEME_HTTPS = 1 << 1,
    SCHEME_FILE = 1 << 2,
    // Every scheme, also those without a bit of their own.
    SCHEME_ALL = -1,
  };

  enum class ParseResult {
    kSuccess = 0,
    kMissingSchemeSeparator,
    kInvalidScheme,
    kWrongSchemeSeparator,
    kEmptyHost,
    kInvalidHostWildcard,
    kEmptyPath,
    kInvalidPort,
    kInvalidHost,
  };

  static constexpr char kAllUrlsPattern[] = "<all_urls>";

  // A short text naming the fault, for error messages.
  static const char* GetParseResultString(ParseResult result);

  // An empty pattern that matches nothing until Parse() succeeds.
  explicit URLPattern(int valid_schemes);
  // REQUIRES: `pattern` parses (checked). For patterns built into the
  // program; rule-file texts go through Parse().
  URLPattern(int valid_schemes, std::string_view pattern);
  URLPattern(const URLPattern&);
  URLPattern(URLPattern&&) noexcept;
  URLPattern& operator=(const URLPattern&);
  URLPattern& operator=(URLPattern&&) noexcept;
  ~URLPattern();

  // Replaces the pattern with `pattern`; on failure the pattern is left
  // matching nothing. Linear in the pattern's length.
  [[nodiscard]] ParseResult Parse(std::string_view pattern);

  int valid_schemes() const { return valid_schemes_; }
  // Clears the file bit (and any other) from what the pattern may match.
  void SetValidSchemes(int valid_schemes);

  const std::string& scheme() const { return scheme_; }
  // Canonical (lower case), without the "*." of match_subdomains(); empty
  // for the any-host pattern.
  const std::string& host() const { return host_; }
  bool match_subdomains() const { return match_subdomains_; }
  const std::string& port() const { return port_; }
  const std::string& path() const { return path_; }
  bool match_all_urls() const { return match_all_urls_; }

  // Scheme, host, port and path. Allocates only for URLs with a query.
  // O(path length × pattern path length) in the worst case.
  bool MatchesURL(const GURL& url) const;
  bool MatchesScheme(std::string_view scheme) const;
  // The host test alone: `host` is canonical.
  bool MatchesHost(std::string_view host) const;
  // The host test alone, on a URL's host (whatever its scheme and path).
  bool MatchesHost(const GURL& url) const;
  bool MatchesPath(std::string_view path) const;

  // The pattern as text; its ordering is that of the text.
  std::string GetAsString() const;

  friend bool operator<(const URLPattern& a, const URLPattern& b);
  friend bool operator==(const URLPattern& a, const URLPattern& b);

 private:
  bool IsValidScheme(std::string_view scheme) const;
  bool MatchesPort(int port) const;
  void Reset();

  int valid_schemes_;
  bool match_all_urls_ = false;
  bool match_subdomains_ = false;
  // Parse() succeeded.
  bool parsed_ = false;
  std::string scheme_;
  std::string host_;
  // "*" when any port matches (also when the pattern names none).
  std::string port_ = "*";
  std::string path_;
  std::string text_;
};

#endif  // EXTENSIONS_COMMON_URL_PATTERN_H_
