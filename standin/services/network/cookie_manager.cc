#include "services/network/cookie_manager.h"

#include <algorithm>

namespace network {

namespace {

std::string_view DomainWithoutDot(const net::CanonicalCookie& cookie) {
  std::string_view domain = cookie.Domain();
  return cookie.IsDomainCookie() ? domain.substr(1) : domain;
}

}  // namespace

CookieManager::CookieManager() = default;
CookieManager::~CookieManager() = default;

void CookieManager::SetCanonicalCookie(const net::CanonicalCookie& cookie,
                                       const GURL& source_url,
                                       const net::CookieOptions& options,
                                       SetCanonicalCookieCallback callback) {
  if (cookie.IsHttpOnly() && options.exclude_httponly()) {
    std::move(callback).Run(false);
    return;
  }
  std::erase_if(cookies_, [&](const net::CanonicalCookie& stored) {
    return stored.IsEquivalent(cookie);
  });
  cookies_.push_back(cookie);
  std::move(callback).Run(true);
}

void CookieManager::GetCookieList(
    const GURL& url,
    const net::CookieOptions& options,
    const net::CookiePartitionKeyCollection& partition_keys,
    GetCookieListCallback callback) {
  std::vector<net::CanonicalCookie> result;
  for (const net::CanonicalCookie& cookie : cookies_) {
    if (cookie.IncludeForURL(url) &&
        !(cookie.IsHttpOnly() && options.exclude_httponly())) {
      result.push_back(cookie);
    }
  }
  std::move(callback).Run(result);
}

void CookieManager::DeleteCookies(mojom::CookieDeletionFilterPtr filter,
                                  DeleteCookiesCallback callback) {
  uint32_t deleted = 0;
  if (!filter->ephemeral_storage_domain) {
    deleted = static_cast<uint32_t>(
        std::erase_if(cookies_, [&](const net::CanonicalCookie& cookie) {
          return !filter->including_domains ||
                 std::ranges::find(*filter->including_domains,
                                   DomainWithoutDot(cookie)) !=
                     filter->including_domains->end();
        }));
  }
  std::move(callback).Run(deleted);
}

size_t CookieManager::DeleteCookiesMatching(
    const std::function<bool(const net::CanonicalCookie&)>& predicate) {
  return std::erase_if(cookies_, predicate);
}

}  // namespace network
