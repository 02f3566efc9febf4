/*
 * Turns each profile's on-exit switches into removal masks and carries out the removals while the
 * browser quits. ClearOnExit() visits the loaded regular profiles, gets their masks from the
 * switch table and starts a removal for each profile that has something to remove. A
 * ClearOnExitWaiter on the stack counts the removals started, and its nested loop ends when the
 * count is back at zero.
 */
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

namespace {

// Each on-exit switch and what it adds to the removal.
struct OnExitSwitch {
  const char* pref;
  uint64_t remove_mask;
  // Zero where the row adds no origin type; only the two site data rows set one.
  uint64_t origin_type_mask;
  // Only where the platform lets the user delete history.
  bool is_history;
};

// Cookies and hosted apps share one data type and differ only in origin type, so with both on the
// type bits stay the same and the origin bits add up.
constexpr OnExitSwitch kOnExitSwitches[] = {
    {kClearBrowsingHistoryOnExit, BrowsingDataRemover::DATA_TYPE_HISTORY, 0,
     true},
    {kClearDownloadHistoryOnExit, BrowsingDataRemover::DATA_TYPE_DOWNLOADS, 0,
     true},
    {kClearCacheOnExit, BrowsingDataRemover::DATA_TYPE_CACHE, 0, false},
    {kClearCookiesOnExit, BrowsingDataRemover::DATA_TYPE_SITE_DATA,
     BrowsingDataRemover::ORIGIN_TYPE_UNPROTECTED_WEB, false},
    {kClearPasswordsOnExit, BrowsingDataRemover::DATA_TYPE_PASSWORDS, 0, false},
    {kClearFormDataOnExit, BrowsingDataRemover::DATA_TYPE_FORM_DATA, 0, false},
    {kClearHostedAppsDataOnExit, BrowsingDataRemover::DATA_TYPE_SITE_DATA,
     BrowsingDataRemover::ORIGIN_TYPE_PROTECTED_WEB, false},
    {kClearSiteSettingsOnExit, BrowsingDataRemover::DATA_TYPE_CONTENT_SETTINGS,
     0, false},
};

}  // namespace

// static
PelvaClearBrowsingData::RemovalMasks
PelvaClearBrowsingData::GetClearOnExitMasks(const PrefService* prefs) {
  RemovalMasks masks;
  const bool history_deletable =
      prefs->GetBoolean(prefs::kAllowDeletingBrowserHistory);
  for (const OnExitSwitch& on_exit : kOnExitSwitches) {
    // Where history may not be deleted, a history row is passed over even if its switch is on;
    // other rows still count.
    if (!prefs->GetBoolean(on_exit.pref) ||
        (on_exit.is_history && !history_deletable)) {
      continue;
    }
    masks.remove_mask |= on_exit.remove_mask;
    masks.origin_type_mask |= on_exit.origin_type_mask;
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
    // Each table row carries a data type, so an empty mask means that no switch counted, and the
    // profile is neither cleared nor waited for.
    if (!masks.remove_mask) {
      continue;
    }
    BrowsingDataRemover* remover = profile->GetBrowsingDataRemover();
    // Comes before RemoveAndReply(), which expects its observer to be registered already.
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
  // The observation ends with the waiter, so no remover is left pointing at a dead stack object.
  removers_.AddObservation(remover);
}

void ClearOnExitWaiter::Wait() {
  // With nothing pending no report would come to quit the loop, so it must not be entered.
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
