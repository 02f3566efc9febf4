/*
 * Passes cookie reads, writes and deletions on to a net::CookieMonster that the manager owns for
 * its whole life. The constructor takes the store from the embedder's factory if one is set by
 * then, so the factory must be registered before the manager is built. Calls from the mojom
 * interface hand their callback on to the store, while deletion by predicate returns its count
 * directly.
 */
#include "services/network/cookie_manager.h"

#include <set>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "net/cookies/cookie_deletion_info.h"
#include "net/cookies/cookie_monster.h"

namespace network {

namespace {

// Shared by all managers in the process; null selects a plain CookieMonster.
CookieManager::CookieStoreFactory g_cookie_store_factory = nullptr;

std::unique_ptr<net::CookieMonster> CreateCookieStore() {
  return g_cookie_store_factory ? g_cookie_store_factory()
                                : std::make_unique<net::CookieMonster>();
}

}  // namespace

// static
void CookieManager::SetEmbedderCookieStoreFactory(CookieStoreFactory factory) {
  g_cookie_store_factory = factory;
}

CookieManager::CookieManager() : cookie_store_(CreateCookieStore()) {}
CookieManager::~CookieManager() = default;

void CookieManager::SetCanonicalCookie(const net::CanonicalCookie& cookie,
                                       const GURL& source_url,
                                       const net::CookieOptions& options,
                                       SetCanonicalCookieCallback callback) {
  // The store takes ownership of a cookie, so it gets a copy and the caller's object stays
  // untouched.
  cookie_store_->SetCanonicalCookieAsync(
      std::make_unique<net::CanonicalCookie>(cookie), source_url, options,
      std::move(callback));
}

void CookieManager::GetCookieList(
    const GURL& url,
    const net::CookieOptions& options,
    const net::CookiePartitionKeyCollection& partition_keys,
    GetCookieListCallback callback) {
  cookie_store_->GetCookieListWithOptionsAsync(url, options, partition_keys,
                                               std::move(callback));
}

void CookieManager::DeleteCookies(mojom::CookieDeletionFilterPtr filter,
                                  DeleteCookiesCallback callback) {
  net::CookieDeletionInfo info;
  // An absent domain list leaves the field unset, which differs from a present but empty list:
  // that one becomes an empty set. Duplicates collapse in the set.
  if (filter->including_domains) {
    info.domains_and_ips_to_delete = std::set<std::string>(
        filter->including_domains->begin(), filter->including_domains->end());
  }
  info.ephemeral_storage_domain = filter->ephemeral_storage_domain;
  cookie_store_->DeleteAllMatchingInfoAsync(std::move(info),
                                            std::move(callback));
}

size_t CookieManager::DeleteCookiesMatching(
    const std::function<bool(const net::CanonicalCookie&)>& predicate) {
  net::CookieDeletionInfo info;
  info.predicate = predicate;
  // The callback writes through a raw pointer to this local, so a store from the embedder's
  // factory must also answer before the call returns.
  uint32_t deleted = 0;
  // The store answers before the call returns.
  cookie_store_->DeleteAllMatchingInfoAsync(
      std::move(info),
      base::BindOnce([](uint32_t* out, uint32_t count) { *out = count; },
                     &deleted));
  return deleted;
}

}  // namespace network
