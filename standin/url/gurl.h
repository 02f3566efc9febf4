// GURL: a URL parsed and canonicalised the way the browser loads it. It is
// the one URL type of the browser; every request, navigation and setting
// carries one.
//
//   GURL url("HTTPS://Example.COM:443/a/./b/../c?q#r");
//   url.spec();  // "https://example.com/a/c?q#r"
//
// Standard schemes (http, https, ws, wss, ftp, file and the internal pages'
// schemes) get a lower-case host (IDNA to ASCII, IPv4 and IPv6 in canonical
// form), no default port, resolved "." and ".." segments and percent-encoded
// parts. Other schemes ("data:", "about:", "javascript:", "blob:") keep their
// content as a path. An input that is no URL makes an invalid GURL: spec() is
// then empty and possibly_invalid_spec() holds the input.
//
// An immutable value: copyable, movable, safe to share across threads.

#ifndef URL_GURL_H_
#define URL_GURL_H_

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "url/parsed.h"

class GURL {
 public:
  // URL components to set or clear in ReplaceComponents. Set texts are copied
  // and need not outlive the call. Set values are canonicalised as a parsed
  // URL's parts are; a host or port that cannot be one makes the result
  // invalid.
  class Replacements {
   public:
    void SetSchemeStr(std::string_view s) { Set(kScheme, s); }
    void SetUsernameStr(std::string_view s) { Set(kUsername, s); }
    void SetPasswordStr(std::string_view s) { Set(kPassword, s); }
    void SetHostStr(std::string_view s) { Set(kHost, s); }
    void SetPortStr(std::string_view s) { Set(kPort, s); }
    void SetPathStr(std::string_view s) { Set(kPath, s); }
    void SetQueryStr(std::string_view s) { Set(kQuery, s); }
    void SetRefStr(std::string_view s) { Set(kRef, s); }
    void ClearUsername() { Clear(kUsername); }
    void ClearPassword() { Clear(kPassword); }
    void ClearPort() { Clear(kPort); }
    void ClearPath() { Clear(kPath); }
    void ClearQuery() { Clear(kQuery); }
    void ClearRef() { Clear(kRef); }

   private:
    friend class GURL;
    enum Field {
      kScheme,
      kUsername,
      kPassword,
      kHost,
      kPort,
      kPath,
      kQuery,
      kRef,
      kPartCount
    };
    void Set(Field p, std::string_view s) {
      parts_[p] = std::string(s);
      touched_ |= 1u << p;
    }
    void Clear(Field p) {
      parts_[p].reset();
      touched_ |= 1u << p;
    }
    bool touches(Field p) const { return touched_ & (1u << p); }

    std::optional<std::string> parts_[kPartCount];
    unsigned touched_ = 0;
  };

  // An empty, invalid URL.
  GURL();
  // Parses `url_string` as an absolute URL. O(length); allocates the canonical
  // text.
  explicit GURL(std::string_view url_string);
  GURL(const GURL&);
  GURL(GURL&&) noexcept;
  GURL& operator=(const GURL&);
  GURL& operator=(GURL&&) noexcept;
  ~GURL();

  bool is_valid() const { return is_valid_; }
  // True for a GURL made from nothing (or from an empty text).
  bool is_empty() const { return spec_.empty(); }

  // The canonical text; empty for an invalid URL.
  const std::string& spec() const;
  // The canonical text when valid, else the input as it was given.
  const std::string& possibly_invalid_spec() const { return spec_; }
  const url::Parsed& parsed_for_possibly_invalid_spec() const {
    return parsed_;
  }

  // `relative` resolved against this URL as a page resolves a link. An
  // invalid result for an invalid base, or for a relative path against a URL
  // with an opaque path ("data:", "about:blank"; a "#ref" still works).
  // O(length of both); allocates the joined text and the result's spec.
  GURL Resolve(std::string_view relative) const;

  GURL ReplaceComponents(const Replacements& replacements) const;

  // "scheme://host:port/" with no credentials, path, query or ref; empty for
  // invalid and non-standard URLs.
  GURL DeprecatedGetOriginAsURL() const;
  // This URL with path "/" and no query or ref; empty when not standard.
  GURL GetWithEmptyPath() const;
  GURL GetWithoutRef() const;
  // The URL as a Referer may carry it: http(s) only, no credentials or ref.
  // Empty for anything else.
  GURL GetAsReferrer() const;

  bool IsStandard() const;
  bool IsAboutBlank() const;
  bool IsAboutSrcdoc() const;

  // REQUIRES: `lower_ascii_scheme` is lower case.
  bool SchemeIs(std::string_view lower_ascii_scheme) const;
  bool SchemeIsHTTPOrHTTPS() const;
  bool SchemeIsWSOrWSS() const;
  bool SchemeIsFile() const;
  bool SchemeIsBlob() const;
  // https and wss: the schemes whose transport is always encrypted.
  bool SchemeIsCryptographic() const;

  bool HostIsIPAddress() const;

  bool has_scheme() const { return parsed_.scheme.is_nonempty(); }
  bool has_username() const { return parsed_.username.is_nonempty(); }
  bool has_password() const { return parsed_.password.is_nonempty(); }
  bool has_host() const { return parsed_.host.is_nonempty(); }
  bool has_port() const { return parsed_.port.is_nonempty(); }
  bool has_path() const { return parsed_.path.is_nonempty(); }
  // A present but empty query or ref ("a?#") counts.
  bool has_query() const { return parsed_.query.is_valid(); }
  bool has_ref() const { return parsed_.ref.is_valid(); }

  // Views into spec(); they live as long as this GURL is unchanged.
  std::string_view scheme_piece() const { return Piece(parsed_.scheme); }
  std::string_view username_piece() const { return Piece(parsed_.username); }
  std::string_view password_piece() const { return Piece(parsed_.password); }
  // With brackets for IPv6 ("[::1]").
  std::string_view host_piece() const { return Piece(parsed_.host); }
  std::string_view port_piece() const { return Piece(parsed_.port); }
  std::string_view path_piece() const { return Piece(parsed_.path); }
  std::string_view query_piece() const { return Piece(parsed_.query); }
  std::string_view ref_piece() const { return Piece(parsed_.ref); }

  std::string scheme() const { return std::string(scheme_piece()); }
  std::string username() const { return std::string(username_piece()); }
  std::string password() const { return std::string(password_piece()); }
  std::string host() const { return std::string(host_piece()); }
  std::string port() const { return std::string(port_piece()); }
  std::string path() const { return std::string(path_piece()); }
  std::string query() const { return std::string(query_piece()); }
  std::string ref() const { return std::string(ref_piece()); }

  // The host without the brackets of an IPv6 address ("::1").
  std::string HostNoBrackets() const;
  std::string_view HostNoBracketsPiece() const;

  // The explicit port, or url::PORT_UNSPECIFIED.
  int IntPort() const;
  // The explicit port, else the scheme's default, else PORT_UNSPECIFIED.
  int EffectiveIntPort() const;

  // Whether the host is `canonical_domain` or a subdomain of it
  // ("www.example.com" is in "example.com", "badexample.com" is not). A
  // trailing dot on the host is ignored unless the domain has one too.
  // REQUIRES: `canonical_domain` is lower case.
  bool DomainIs(std::string_view canonical_domain) const;

  friend bool operator==(const GURL& a, const GURL& b) {
    return a.spec_ == b.spec_;
  }
  friend bool operator<(const GURL& a, const GURL& b) {
    return a.spec_ < b.spec_;
  }
  friend bool operator>(const GURL& a, const GURL& b) { return b < a; }

 private:
  GURL(std::string spec, const url::Parsed& parsed, bool is_valid);
  // Takes a canonical result of the canonicaliser.
  static GURL FromCanonical(bool valid,
                            std::string&& spec,
                            const url::Parsed& parsed,
                            std::string_view input);

  std::string_view Piece(const url::Component& c) const {
    return c.as_string_view_on(spec_.data());
  }

  std::string spec_;
  url::Parsed parsed_;
  bool is_valid_ = false;
};

std::ostream& operator<<(std::ostream& out, const GURL& url);

#endif  // URL_GURL_H_
