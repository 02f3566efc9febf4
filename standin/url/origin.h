// url::Origin: the security principal of a document or request. A tuple
// origin is the (scheme, host, port) of a standard URL; an opaque origin
// ("null" when serialised) is equal only to its own copies, and remembers the
// tuple it was derived from as its precursor.
//
//   url::Origin a = url::Origin::Create(GURL("https://a.com/x"));
//   url::Origin sandboxed = a.DeriveNewOpaqueOrigin();  // precursor a.com
//
// An immutable value: copyable (copies of an opaque origin stay equal to it),
// movable, safe to share across threads.

#ifndef URL_ORIGIN_H_
#define URL_ORIGIN_H_

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "base/unguessable_token.h"
#include "url/scheme_host_port.h"

class GURL;

namespace url {

class Origin {
 public:
  // A new opaque origin with no precursor.
  Origin();
  // The origin of `url`: its tuple for standard URLs, the inner URL's origin
  // for "blob:", and a new opaque origin for everything else (data, about,
  // javascript, invalid URLs).
  static Origin Create(const GURL& url);
  // A tuple origin from canonical parts, or nullopt when they are not.
  static std::optional<Origin> CreateFromNormalizedTuple(
      std::string_view scheme,
      std::string_view host,
      uint16_t port);

  Origin(const Origin&);
  Origin(Origin&&) noexcept;
  Origin& operator=(const Origin&);
  Origin& operator=(Origin&&) noexcept;
  ~Origin();

  bool opaque() const { return nonce_.has_value(); }
  // The tuple's parts; empty (and 0) for an opaque origin.
  const std::string& scheme() const;
  const std::string& host() const;
  uint16_t port() const;

  // The tuple, or for an opaque origin the tuple it was derived from (invalid
  // when there is none).
  const SchemeHostPort& GetTupleOrPrecursorTupleIfOpaque() const {
    return tuple_;
  }

  // "https://a.com", "file://", or "null" for an opaque origin.
  std::string Serialize() const;
  // "https://a.com/"; an invalid GURL for an opaque origin.
  GURL GetURL() const;

  bool IsSameOriginWith(const Origin& other) const { return *this == other; }
  // Same origin as Origin::Create(url); never true for a URL with an opaque
  // origin.
  bool IsSameOriginWith(const GURL& url) const;

  // A new opaque origin whose precursor is this origin's tuple (or this
  // origin's precursor when it is opaque itself).
  Origin DeriveNewOpaqueOrigin() const;

  // For logs and test failures: the serialisation, and for an opaque origin
  // its precursor.
  std::string GetDebugString() const;

  friend bool operator==(const Origin& a, const Origin& b) {
    return a.nonce_ == b.nonce_ && (a.opaque() || a.tuple_ == b.tuple_);
  }
  friend bool operator<(const Origin& a, const Origin& b);

 private:
  Origin(SchemeHostPort tuple, std::optional<base::UnguessableToken> nonce);

  SchemeHostPort tuple_;  // the tuple, or the precursor when opaque
  std::optional<base::UnguessableToken> nonce_;  // set exactly when opaque
};

std::ostream& operator<<(std::ostream& out, const Origin& origin);

}  // namespace url

#endif  // URL_ORIGIN_H_
