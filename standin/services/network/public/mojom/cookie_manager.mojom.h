// A storage partition's cookies as the browser process reads and changes
// them. Replies run before the call returns.
//
//   cookie_manager->GetCookieList(url, net::CookieOptions::MakeAllInclusive(),
//                                 net::CookiePartitionKeyCollection(),
//                                 std::move(callback));
//
// Threading: the UI thread.
#ifndef STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_COOKIE_MANAGER_MOJOM_H_
#define STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_COOKIE_MANAGER_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "net/cookies/canonical_cookie.h"
#include "net/cookies/cookie_options.h"
#include "net/cookies/cookie_partition_key_collection.h"
#include "url/gurl.h"

namespace network::mojom {

// Which cookies a deletion reaches; an unset field does not narrow it.
struct CookieDeletionFilter {
  // Cookies whose domain, without a leading dot, is one of these.
  std::optional<std::vector<std::string>> including_domains;
  // The ephemeral cookies kept for this top-level site's registrable domain
  // only, the whole store of them.
  std::optional<std::string> ephemeral_storage_domain;
};
using CookieDeletionFilterPtr = std::unique_ptr<CookieDeletionFilter>;

class CookieManager {
 public:
  using SetCanonicalCookieCallback = base::OnceCallback<void(bool)>;
  using GetCookieListCallback =
      base::OnceCallback<void(const std::vector<net::CanonicalCookie>&)>;
  using DeleteCookiesCallback = base::OnceCallback<void(uint32_t)>;

  virtual ~CookieManager() = default;

  virtual void SetCanonicalCookie(const net::CanonicalCookie& cookie,
                                  const GURL& source_url,
                                  const net::CookieOptions& options,
                                  SetCanonicalCookieCallback callback) = 0;
  virtual void GetCookieList(
      const GURL& url,
      const net::CookieOptions& options,
      const net::CookiePartitionKeyCollection& partition_keys,
      GetCookieListCallback callback) = 0;
  virtual void DeleteCookies(CookieDeletionFilterPtr filter,
                             DeleteCookiesCallback callback) = 0;
};

}  // namespace network::mojom

#endif  // STANDIN_SERVICES_NETWORK_PUBLIC_MOJOM_COOKIE_MANAGER_MOJOM_H_
