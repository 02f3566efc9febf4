// The sync chain's authentication: every device of a chain derives the same
// Ed25519 key pair from the chain's seed, presents the public key as the
// account sync runs for, and signs the current network time as its access
// token. The identity manager's refresh tokens never change that account.
//
//   PelvaSyncAuthManager auth(identity_manager, account_changed, creds_changed);
//   auth.DeriveSigningKeys(pure_words);
//   auth.RequestAccessToken();  // later: access_token() is Base64 of
//                               // "<time hex>|<signature hex>|<public key hex>"
//
// The seed, the private key and the token are secrets: never logged, and
// wiped when reset or destroyed.
// Threading: the UI thread.

#ifndef COMPONENTS_SYNC_SERVICE_PELVA_SYNC_AUTH_MANAGER_H_
#define COMPONENTS_SYNC_SERVICE_PELVA_SYNC_AUTH_MANAGER_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/time/time.h"
#include "components/sync/service/sync_auth_manager.h"

namespace syncer {

class PelvaSyncAuthManager : public SyncAuthManager {
 public:
  PelvaSyncAuthManager(signin::IdentityManager* identity_manager,
                       const AccountStateChangedCallback& account_state_changed,
                       const CredentialsChangedCallback& credentials_changed);
  ~PelvaSyncAuthManager() override;

  // Derives the key pair from the chain's pure words; words that are no
  // mnemonic leave the keys as they are.
  void DeriveSigningKeys(const std::string& seed);
  void ResetKeys();

  // signin::IdentityManager::Observer: the chain's account is the seed's,
  // whatever happens to refresh tokens.
  void OnRefreshTokenUpdatedForAccount(
      const CoreAccountInfo& account_info) override;
  void OnRefreshTokenRemovedForAccount(
      const CoreAccountId& account_id) override;
  void OnRefreshTokensLoaded() override;

  // SyncAuthManager:
  SyncAccountInfo GetAccountInfo() const override;
  void RequestAccessToken() override;

  // Signs `time` and stores the token; nothing without keys.
  void GenerateAccessToken(const base::Time& time);

 private:
  std::vector<uint8_t> public_key_;
  std::vector<uint8_t> private_key_;
  base::WeakPtrFactory<PelvaSyncAuthManager> weak_ptr_factory_{this};
};

// The value of the "PelvaServiceKey" header that the chain's requests carry
// beside the token: `service_key` (GetPelvaServiceKey()), or nullopt when it
// is empty or holds CR, LF or NUL, which would split or end the header.
std::optional<std::string> PelvaServiceKeyHeaderValue(
    std::string_view service_key);

}  // namespace syncer

#endif  // COMPONENTS_SYNC_SERVICE_PELVA_SYNC_AUTH_MANAGER_H_
