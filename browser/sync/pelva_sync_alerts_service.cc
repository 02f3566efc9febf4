/*
 * Answers each state change of the profile's sync service by reading the profile's preferences and
 * offering up to two notices to the first window's active tab. The constructor observes the
 * service only if sync is allowed and the service is a PelvaSyncServiceImpl, which is what makes
 * the static_cast in OnStateChanged valid. The observation ends at the service's shutdown.
 */
#include "browser/sync/pelva_sync_alerts_service.h"

#include <algorithm>
#include <string>

#include "browser/infobars/sync_account_deleted_infobar_delegate.h"
#include "browser/infobars/sync_failed_decrypt_seed_infobar_delegate.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/service/pelva_sync_service_impl.h"

namespace {

// The first window's active tab; null without a window or a tab.
content::WebContents* FirstWindowActiveTab(Browser** browser) {
  BrowserList* browsers = BrowserList::GetInstance();
  // Without a window `*browser` is left untouched, so callers start it at null. With a window it
  // is set even when the returned tab is null.
  if (browsers->empty()) {
    return nullptr;
  }
  *browser = *browsers->begin();
  return (*browser)->tab_strip_model()->GetActiveWebContents();
}

}  // namespace

syncer::PelvaSyncServiceImpl* GetPelvaSyncServiceIfAllowed(Profile* profile) {
  // The platform's check also covers "disable-sync": there is no service.
  if (!SyncServiceFactory::IsSyncAllowed(profile)) {
    return nullptr;
  }
  // Without the system's service builder the platform's own service runs:
  // it has no chain to warn about.
  return dynamic_cast<syncer::PelvaSyncServiceImpl*>(
      SyncServiceFactory::GetForProfile(profile));
}

bool IsPelvaSyncSeedUnreadable(const syncer::PelvaSyncServiceImpl& sync) {
  auto seed = sync.GetSeed();
  if (seed.has_value()) {
    std::fill(seed->begin(), seed->end(), '\0');
    return false;
  }
  // Any other error counts as not unreadable and leads to no decrypt notice.
  return seed.error() == pelva_sync::PelvaSyncPrefs::SeedError::kSeedUnreadable;
}

PelvaSyncAlertsService::PelvaSyncAlertsService(Profile* profile)
    : profile_(profile) {
  if (syncer::PelvaSyncServiceImpl* sync =
          GetPelvaSyncServiceIfAllowed(profile_)) {
    sync_observation_.Observe(sync);
  }
}

PelvaSyncAlertsService::~PelvaSyncAlertsService() = default;

void PelvaSyncAlertsService::OnStateChanged(syncer::SyncServiceImpl* sync) {
  PrefService* prefs = profile_->GetPrefs();
  if (prefs->GetBoolean(pelva_sync::prefs::kSyncAccountDeletedNoticePending)) {
    Browser* browser = nullptr;
    SyncAccountDeletedInfoBarDelegate::MaybeCreate(
        FirstWindowActiveTab(&browser), profile_);
  }
  // These two tests need only preferences, so a dismissed notice or an absent seed ends the call
  // before GetSeed is tried.
  if (prefs->GetBoolean(
          pelva_sync::prefs::kSyncFailedDecryptSeedNoticeDismissed) ||
      prefs->GetString(pelva_sync::prefs::kSyncV2Seed).empty()) {
    return;
  }
  if (!IsPelvaSyncSeedUnreadable(
          *static_cast<syncer::PelvaSyncServiceImpl*>(sync))) {
    return;
  }
  Browser* browser = nullptr;
  content::WebContents* tab = FirstWindowActiveTab(&browser);
  infobars::ContentInfoBarManager* manager =
      tab ? infobars::ContentInfoBarManager::FromWebContents(tab) : nullptr;
  // A window without a tab, or a tab without notices, shows none.
  if (manager) {
    SyncFailedDecryptSeedInfoBarDelegate::MaybeCreate(manager, browser);
  }
}

void PelvaSyncAlertsService::OnSyncShutdown(syncer::SyncServiceImpl* sync) {
  // Unregisters while the sync service still exists; the observation's destructor then has nothing
  // left to remove from a service that may be gone.
  sync_observation_.Reset();
}
