// The cookie manager of one storage partition: its cookies, kept in memory.
//
// Threading: the UI thread.
#ifndef STANDIN_SERVICES_NETWORK_COOKIE_MANAGER_H_
#define STANDIN_SERVICES_NETWORK_COOKIE_MANAGER_H_

#include <functional>
#include <vector>

#include "services/network/public/mojom/cookie_manager.mojom.h"

namespace network {

class CookieManager : public mojom::CookieManager {
 public:
  CookieManager();
  CookieManager(const CookieManager&) = delete;
  CookieManager& operator=(const CookieManager&) = delete;
  ~CookieManager() override;

  // mojom::CookieManager:
  void SetCanonicalCookie(const net::CanonicalCookie& cookie,
                          const GURL& source_url,
                          const net::CookieOptions& options,
                          SetCanonicalCookieCallback callback) override;
  void GetCookieList(const GURL& url,
                     const net::CookieOptions& options,
                     const net::CookiePartitionKeyCollection& partition_keys,
                     GetCookieListCallback callback) override;
  void DeleteCookies(mojom::CookieDeletionFilterPtr filter,
                     DeleteCookiesCallback callback) override;

  // The stand-in remover's reach into the store; the number removed.
  size_t DeleteCookiesMatching(
      const std::function<bool(const net::CanonicalCookie&)>& predicate);

 private:
  std::vector<net::CanonicalCookie> cookies_;
};

}  // namespace network

#endif  // STANDIN_SERVICES_NETWORK_COOKIE_MANAGER_H_
