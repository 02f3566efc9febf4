// url::SchemeHostPort: the (scheme, host, port) triple of a standard URL, the
// tuple an origin is made of.
//
//   url::SchemeHostPort shp(GURL("https://a.com/x"));  // ("https", "a.com",
//   443) shp.Serialize();                                   // "https://a.com"
//
// Only canonical triples are valid; anything else makes an invalid one with
// empty parts. An immutable value: copyable and movable.

#ifndef URL_SCHEME_HOST_PORT_H_
#define URL_SCHEME_HOST_PORT_H_

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class GURL;

namespace url {

class SchemeHostPort {
 public:
  // An invalid triple.
  SchemeHostPort();
  // Valid when `scheme` is a lower-case standard scheme and `host` is already
  // canonical for it (the form GURL gives); invalid otherwise. Port 0 means
  // the scheme has no port (file, internal pages without one).
  SchemeHostPort(std::string_view scheme, std::string_view host, uint16_t port);
  // The triple of a valid standard URL, with the effective port; invalid for
  // anything else.
  explicit SchemeHostPort(const GURL& url);

  SchemeHostPort(const SchemeHostPort&);
  SchemeHostPort(SchemeHostPort&&) noexcept;
  SchemeHostPort& operator=(const SchemeHostPort&);
  SchemeHostPort& operator=(SchemeHostPort&&) noexcept;
  ~SchemeHostPort();

  bool IsValid() const { return !scheme_.empty(); }
  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }
  uint16_t port() const { return port_; }

  // "scheme://host[:port]" with the default port left out; "file://" for a
  // file triple; "" when invalid.
  std::string Serialize() const;
  // "scheme://host[:port]/"; an invalid GURL when invalid.
  GURL GetURL() const;

  friend bool operator==(const SchemeHostPort&,
                         const SchemeHostPort&) = default;
  friend auto operator<=>(const SchemeHostPort&,
                          const SchemeHostPort&) = default;

 private:
  std::string scheme_;
  std::string host_;
  uint16_t port_ = 0;
};

std::ostream& operator<<(std::ostream& out, const SchemeHostPort& shp);

}  // namespace url

#endif  // URL_SCHEME_HOST_PORT_H_
