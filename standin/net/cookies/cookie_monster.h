// A cookie store kept in memory: the cookies of one network context, set
// and read with options, deleted one by one or by a deletion info. Every
// reply runs before the call returns. The operations are virtual so that the
// embedder's store can route some of them elsewhere.
//
//   net::CookieMonster store;
//   store.SetCanonicalCookieAsync(std::move(cookie), url, options,
//                                 base::BindOnce(&OnSet));
//
// Threading: one sequence. Neither copyable nor movable: callers keep
// pointers to it.
#ifndef STANDIN_NET_COOKIES_COOKIE_MONSTER_H_
#define STANDIN_NET_COOKIES_COOKIE_MONSTER_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "net/cookies/canonical_cookie.h"
#include "net/cookies/cookie_deletion_info.h"
#include "net/cookies/cookie_options.h"
#include "net/cookies/cookie_partition_key_collection.h"
#include "url/gurl.h"

namespace net {

using CookieList = std::vector<CanonicalCookie>;

class CookieMonster {
 public:
  // Whether the cookie was stored.
  using SetCookiesCallback = base::OnceCallback<void(bool)>;
  using GetCookieListCallback = base::OnceCallback<void(const CookieList&)>;
  // How many cookies went.
  using DeleteCallback = base::OnceCallback<void(uint32_t)>;
  using SetCookieableSchemesCallback = base::OnceCallback<void(bool)>;

  CookieMonster();
  CookieMonster(const CookieMonster&) = delete;
  CookieMonster& operator=(const CookieMonster&) = delete;
  virtual ~CookieMonster();

  // Refused for a URL whose scheme is not cookieable, and for an HTTP-only
  // cookie when `options` exclude those. Replaces an equivalent cookie.
  virtual void SetCanonicalCookieAsync(std::unique_ptr<CanonicalCookie> cookie,
                                       const GURL& source_url,
                                       const CookieOptions& options,
                                       SetCookiesCallback callback);
  virtual void GetCookieListWithOptionsAsync(
      const GURL& url,
      const CookieOptions& options,
      const CookiePartitionKeyCollection& partition_keys,
      GetCookieListCallback callback);
  // Every cookie, whatever its URL.
  virtual void GetAllCookiesAsync(GetCookieListCallback callback);
  // The stored cookie equal to `cookie` in name, domain, path and value.
  virtual void DeleteCanonicalCookieAsync(const CanonicalCookie& cookie,
                                          DeleteCallback callback);
  // The cookies created within `creation_range`.
  virtual void DeleteAllCreatedInTimeRangeAsync(
      const CookieDeletionInfo::TimeRange& creation_range,
      DeleteCallback callback);
  virtual void DeleteAllMatchingInfoAsync(CookieDeletionInfo delete_info,
                                          DeleteCallback callback);
  // The cookies that are not persistent.
  virtual void DeleteSessionCookiesAsync(DeleteCallback callback);
  // "http", "https", "ws" and "wss" until set.
  virtual void SetCookieableSchemes(const std::vector<std::string>& schemes,
                                    SetCookieableSchemesCallback callback);

 private:
  bool IsCookieableScheme(const GURL& url) const;

  std::vector<std::string> cookieable_schemes_;
  CookieList cookies_;
};

}  // namespace net

#endif  // STANDIN_NET_COOKIES_COOKIE_MONSTER_H_
