#include "browser/ui/webui/settings/pelva_sync_status.h"

#include <string>

#include "chrome/browser/profiles/profile.h"
#include "components/os_crypt/async/common/encryptor.h"
#include "components/pelva_sync/internal/scoped_wipe.h"
#include "components/pelva_sync/pelva_sync_prefs.h"
#include "components/prefs/pref_service.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/service/sync_user_settings.h"

void UpdatePelvaSyncStatus(Profile* profile,
                           syncer::SyncServiceImpl* sync_service,
                           base::Value::Dict& status) {
  // A chain has no signed-in account, so the platform's rule would never
  // show setup as started.
  status.Set(kFirstSetupInProgressKey,
             !sync_service->HasDisableReason(
                 syncer::SyncServiceImpl::DisableReason::kEnterprisePolicy) &&
                 !profile->GetPrefs()->GetBoolean(
                     syncer::kSyncInitialSyncFeatureSetupComplete));

  const auto* chain_service =
      dynamic_cast<const syncer::PelvaSyncServiceImpl*>(sync_service);
  if (!chain_service) {
    return;
  }
  auto seed = chain_service->GetSeed();
  if (seed.has_value()) {
    pelva_sync::internal::ScopedWipe wipe_words(*seed);
  }
  // Not ready yet is no error: the seed is read again once it is.
  status.Set(kHasSyncWordsDecryptionErrorKey,
             !seed.has_value() &&
                 seed.error() ==
                     pelva_sync::PelvaSyncPrefs::SeedError::kSeedUnreadable);
  const os_crypt_async::Encryptor* encryptor = chain_service->encryptor();
  status.Set(kIsOsEncryptionAvailableKey,
             encryptor && encryptor->IsEncryptionAvailable());
}
