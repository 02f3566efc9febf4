#include "browser/browsing_data/pelva_clear_browsing_data.h"

#include "base/logging.h"
#include "base/trace_event/trace_event.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

using content::BrowsingDataRemover;

// static
PelvaClearBrowsingData::RemovalMasks
PelvaClearBrowsingData::GetClearOnExitMasks(const PrefService* prefs) {
  RemovalMasks masks;
  const bool history_deletable =
      prefs->GetBoolean(prefs::kAllowDeletingBrowserHistory);
  if (history_deletable && prefs->GetBoolean(kClearBrowsingHistoryOnExit)) {
    masks.remove_mask |= BrowsingDataRemover::DATA_TYPE_HISTORY;
  }
  if (history_deletable && prefs->GetBoolean(kClearDownloadHistoryOnExit)) {
    masks.remove_mask |= BrowsingDataRemover::DATA_TYPE_DOWNLOADS;
  }
  if (prefs->GetBoolean(kClearCacheOnExit)) {
    masks.remove_mask |= BrowsingDataRemover::DATA_TYPE_CACHE;
  }
  if (prefs->GetBoolean(kClearCookiesOnExit)) {
    masks.remove_mask |= BrowsingDataRemover::DATA_TYPE_SITE_DATA;
    masks.origin_type_mask |= BrowsingDataRemover::ORIGIN_TYPE_UNPROTECTED_WEB;
  }
  if (prefs->GetBoolean(kClearPasswordsOnExit)) {
    masks.remove_mask |= BrowsingDataRemover::DATA_TYPE_PASSWORDS;
  }
  if (prefs->GetBoolean(kClearFormDataOnExit)) {
    masks.remove_mask |= BrowsingDataRemover::DATA_TYPE_FORM_DATA;
  }
  if (prefs->GetBoolean(kClearHostedAppsDataOnExit)) {
    masks.remove_mask |= BrowsingDataRemover::DATA_TYPE_SITE_DATA;
    masks.origin_type_mask |= BrowsingDataRemover::ORIGIN_TYPE_PROTECTED_WEB;
  }
  if (prefs->GetBoolean(kClearSiteSettingsOnExit)) {
    masks.remove_mask |= BrowsingDataRemover::DATA_TYPE_CONTENT_SETTINGS;
  }
  return masks;
}

// static
void PelvaClearBrowsingData::ClearOnExit() {
  TRACE_EVENT0("browser", "PelvaClearBrowsingData::ClearOnExit");
  if (browser_shutdown::GetShutdownType() ==
      browser_shutdown::ShutdownType::kEndSession) {
    LOG(INFO) << "Will not clear browsing data on exit due to session ending.";
    return;
  }
  ClearOnExitWaiter waiter;
  for (Profile* profile :
       g_browser_process->profile_manager()->GetLoadedProfiles()) {
    if (profile->IsOffTheRecord()) {
      continue;
    }
    const RemovalMasks masks = GetClearOnExitMasks(profile->GetPrefs());
    if (!masks.remove_mask) {
      continue;
    }
    BrowsingDataRemover* remover = profile->GetBrowsingDataRemover();
    waiter.AddRemover(remover);
    remover->RemoveAndReply(base::Time(), base::Time::Max(), masks.remove_mask,
                            masks.origin_type_mask, &waiter);
  }
  waiter.Wait();
}

ClearOnExitWaiter::ClearOnExitWaiter() = default;

ClearOnExitWaiter::~ClearOnExitWaiter() = default;

void ClearOnExitWaiter::AddRemover(BrowsingDataRemover* remover) {
  ++pending_;
  removers_.AddObservation(remover);
}

void ClearOnExitWaiter::Wait() {
  if (pending_ > 0) {
    run_loop_.Run(FROM_HERE);
  }
}

void ClearOnExitWaiter::OnBrowsingDataRemoverDone(uint64_t failed_data_types) {
  // A failed type counts as done: shutdown must go on.
  if (--pending_ <= 0) {
    run_loop_.Quit();
  }
}
