/*
 * Attaches a token map to a browser context as user data, so that the context owns the cache, Get
 * hands out a raw pointer, and expiry is judged when a token is read.
 */
#include "chrome/browser/extensions/api/identity/identity_token_cache.h"

#include <memory>
#include <utility>

#include "content/public/browser/browser_context.h"

namespace extensions {

namespace {

const char kTokenCacheKey[] = "extensions::IdentityTokenCache";

}  // namespace

IdentityTokenCache::IdentityTokenCache() = default;
IdentityTokenCache::~IdentityTokenCache() = default;

// static
IdentityTokenCache* IdentityTokenCache::Get(content::BrowserContext* context) {
  auto* cache =
      static_cast<IdentityTokenCache*>(context->GetUserData(kTokenCacheKey));
  if (!cache) {
    auto owned = std::make_unique<IdentityTokenCache>();
    // Taken before the move below, which leaves `owned` null.
    cache = owned.get();
    context->SetUserData(kTokenCacheKey, std::move(owned));
  }
  return cache;
}

void IdentityTokenCache::SetToken(const ExtensionTokenKey& key,
                                  std::string token,
                                  base::Time expiration_time) {
  tokens_[key] = CachedToken{std::move(token), expiration_time};
}

std::optional<IdentityTokenCache::CachedToken> IdentityTokenCache::GetToken(
    const ExtensionTokenKey& key) const {
  auto it = tokens_.find(key);
  // An entry whose expiration equals the current time already counts as expired; it stays in the
  // map until SetToken overwrites it.
  if (it == tokens_.end() || it->second.expiration_time <= base::Time::Now()) {
    return std::nullopt;
  }
  return it->second;
}

}  // namespace extensions
