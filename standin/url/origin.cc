/*
 * Builds origins from URLs or ready-made parts and answers comparisons on them. An origin is a
 * tuple plus an optional nonce: without a nonce the tuple is its identity, with one the nonce is,
 * and the tuple is kept just as the precursor. Input that yields no valid tuple becomes a fresh
 * opaque origin in Create, but nullopt in CreateFromNormalizedTuple. Accessors therefore test
 * opaque() before they read the tuple.
 */
#include "url/origin.h"

#include <ostream>

#include "url/gurl.h"
#include "url/url_constants.h"

namespace url {

Origin::Origin() : nonce_(base::UnguessableToken::Create()) {}

Origin::Origin(SchemeHostPort tuple,
               std::optional<base::UnguessableToken> nonce)
    : tuple_(std::move(tuple)), nonce_(nonce) {}

Origin::Origin(const Origin&) = default;
Origin::Origin(Origin&&) noexcept = default;
Origin& Origin::operator=(const Origin&) = default;
Origin& Origin::operator=(Origin&&) noexcept = default;
Origin::~Origin() = default;

Origin Origin::Create(const GURL& url) {
  if (!url.is_valid()) {
    return Origin();
  }
  if (url.SchemeIsBlob()) {
    // The origin of the document that made the blob, which its URL names.
    GURL inner(url.path_piece());
    if (inner.is_valid() && !inner.SchemeIsBlob()) {
      return Create(inner);
    }
    return Origin();
  }
  SchemeHostPort tuple(url);
  if (!tuple.IsValid()) {
    return Origin();
  }
  return Origin(std::move(tuple), std::nullopt);
}

std::optional<Origin> Origin::CreateFromNormalizedTuple(std::string_view scheme,
                                                        std::string_view host,
                                                        uint16_t port) {
  SchemeHostPort tuple(scheme, host, port);
  if (!tuple.IsValid()) {
    return std::nullopt;
  }
  return Origin(std::move(tuple), std::nullopt);
}

const std::string& Origin::scheme() const {
  // Never destroyed, so the returned reference stays usable during shutdown.
  static const std::string* const kEmpty = new std::string();
  return opaque() ? *kEmpty : tuple_.scheme();
}

const std::string& Origin::host() const {
  static const std::string* const kEmpty = new std::string();
  return opaque() ? *kEmpty : tuple_.host();
}

uint16_t Origin::port() const {
  return opaque() ? 0 : tuple_.port();
}

std::string Origin::Serialize() const {
  if (opaque()) {
    return "null";
  }
  return tuple_.Serialize();
}

GURL Origin::GetURL() const {
  if (opaque()) {
    return GURL();
  }
  return tuple_.GetURL();
}

bool Origin::IsSameOriginWith(const GURL& url) const {
  if (opaque()) {
    return false;
  }
  Origin other = Create(url);
  return !other.opaque() && other.tuple_ == tuple_;
}

Origin Origin::DeriveNewOpaqueOrigin() const {
  // Passing tuple_ on unchanged serves both cases: it is this origin's own tuple, or the precursor
  // it already carried.
  return Origin(tuple_, base::UnguessableToken::Create());
}

std::string Origin::GetDebugString() const {
  if (!opaque()) {
    return Serialize();
  }
  std::string out = "null [internally: opaque";
  if (tuple_.IsValid()) {
    out.append(" derived from ").append(tuple_.Serialize());
  }
  out.push_back(']');
  return out;
}

bool operator<(const Origin& a, const Origin& b) {
  // An empty optional sorts before a set one, so tuple origins come before opaque ones. Equal
  // nonces on opaque origins mean copies, which must compare as equivalent whatever their tuples.
  if (a.nonce_ != b.nonce_) {
    return a.nonce_ < b.nonce_;
  }
  return !a.opaque() && a.tuple_ < b.tuple_;
}

std::ostream& operator<<(std::ostream& out, const Origin& origin) {
  return out << origin.GetDebugString();
}

}  // namespace url
