// One cookie as the cookie store keeps it: name, value, the domain and path
// it is sent to, whether scripts may read it, when it was made and, for a
// persistent cookie, when it expires.
//
//   std::unique_ptr<net::CanonicalCookie> cookie = net::CanonicalCookie::Create(
//       GURL("https://a.example/"), "id=1; HttpOnly");
//
// Threading: a value; copyable.
#ifndef STANDIN_NET_COOKIES_CANONICAL_COOKIE_H_
#define STANDIN_NET_COOKIES_CANONICAL_COOKIE_H_

#include <memory>
#include <string>
#include <string_view>

#include "base/time/time.h"
#include "url/gurl.h"

namespace net {

class CanonicalCookie {
 public:
  // The longest name plus value, and the longest attribute value, the
  // platform accepts.
  static constexpr size_t kMaxCookieNamePlusValueSize = 4096;
  static constexpr size_t kMaxCookieAttributeValueSize = 1024;
  // The furthest a server may set an expiry past the cookie's creation.
  static constexpr base::TimeDelta kMaxExpiryAge = base::Days(400);

  // The cookie a server's Set-Cookie line sets for `url`; null for a line
  // that is refused (control characters, over-long parts, no name and no
  // value, a Domain attribute `url` may not set). Max-Age wins over
  // Expires; an expiry is held to `kMaxExpiryAge` past `creation_time`, and
  // one that does not parse leaves a session cookie.
  static std::unique_ptr<CanonicalCookie> Create(
      const GURL& url,
      std::string_view line,
      base::Time creation_time = base::Time::Now());

  CanonicalCookie(std::string name,
                  std::string value,
                  std::string domain,
                  std::string path,
                  bool secure,
                  bool http_only,
                  base::Time creation = base::Time(),
                  base::Time expiry = base::Time());

  const std::string& Name() const { return name_; }
  const std::string& Value() const { return value_; }
  // A host ("a.example") or, for a domain cookie, "." and the domain.
  const std::string& Domain() const { return domain_; }
  const std::string& Path() const { return path_; }
  bool SecureAttribute() const { return secure_; }
  bool IsHttpOnly() const { return http_only_; }
  bool IsDomainCookie() const { return !domain_.empty() && domain_[0] == '.'; }
  const base::Time& CreationDate() const { return creation_date_; }
  // Null for a session cookie.
  const base::Time& ExpiryDate() const { return expiry_date_; }
  bool IsPersistent() const { return !expiry_date_.is_null(); }

  // Whether the cookie would be sent with a request to `url` (domain, path
  // and the secure attribute; same-site and HTTP-only are the caller's).
  bool IncludeForURL(const GURL& url) const;
  // The same cookie: name, domain and path.
  bool IsEquivalent(const CanonicalCookie& other) const;

 private:
  std::string name_;
  std::string value_;
  std::string domain_;
  std::string path_;
  bool secure_ = false;
  bool http_only_ = false;
  base::Time creation_date_;
  base::Time expiry_date_;
};

}  // namespace net

#endif  // STANDIN_NET_COOKIES_CANONICAL_COOKIE_H_
