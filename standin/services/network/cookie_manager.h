// The cookie manager of one storage partition, over the partition's cookie
// store (in memory here). The embedder may build the store.
//
// Threading: the UI thread.
#ifndef STANDIN_SERVICES_NETWORK_COOKIE_MANAGER_H_
#define STANDIN_SERVICES_NETWORK_COOKIE_MANAGER_H_

#include <functional>
#include <memory>

#include "services/network/public/mojom/cookie_manager.mojom.h"

namespace net {
class CookieMonster;
}

namespace network {

class CookieManager : public mojom::CookieManager {
 public:
  // Builds the embedder's store in place of the platform's.
  using CookieStoreFactory = std::unique_ptr<net::CookieMonster> (*)();
  static void SetEmbedderCookieStoreFactory(CookieStoreFactory factory);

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

  net::CookieMonster* cookie_store() { return cookie_store_.get(); }

 private:
  const std::unique_ptr<net::CookieMonster> cookie_store_;
};

}  // namespace network

#endif  // STANDIN_SERVICES_NETWORK_COOKIE_MANAGER_H_
