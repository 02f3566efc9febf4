// The access tokens the identity API has obtained, per profile, by
// extension and scope set, each until its expiry.
//
//   IdentityTokenCache::Get(profile)->SetToken(key, token, expiration);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_TOKEN_CACHE_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_TOKEN_CACHE_H_

#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/supports_user_data.h"
#include "base/time/time.h"

namespace content {
class BrowserContext;
}

namespace extensions {

struct ExtensionTokenKey {
  std::string extension_id;
  std::set<std::string> scopes;

  friend auto operator<=>(const ExtensionTokenKey&,
                          const ExtensionTokenKey&) = default;
};

class IdentityTokenCache : public base::SupportsUserData::Data {
 public:
  struct CachedToken {
    std::string token;
    base::Time expiration_time;
  };

  IdentityTokenCache();
  IdentityTokenCache(const IdentityTokenCache&) = delete;
  IdentityTokenCache& operator=(const IdentityTokenCache&) = delete;
  ~IdentityTokenCache() override;

  // The context's cache, made on first use; it dies with the context.
  static IdentityTokenCache* Get(content::BrowserContext* context);

  void SetToken(const ExtensionTokenKey& key,
                std::string token,
                base::Time expiration_time);
  // Nothing once the token has expired.
  std::optional<CachedToken> GetToken(const ExtensionTokenKey& key) const;

 private:
  std::map<ExtensionTokenKey, CachedToken> tokens_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_TOKEN_CACHE_H_
