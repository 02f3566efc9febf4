/*
 * Sorts out which finished navigations count as visits and where each one is kept. A visit that
 * passes the navigation checks and the process-wide hook goes into the tab's own list first. It
 * then goes to the profile's history service, unless the profile is off the record or has saving
 * switched off.
 */
#include "chrome/browser/history/history_tab_helper.h"

#include <utility>

#include "base/no_destructor.h"
#include "base/time/time.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/history/core/browser/history_service.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"

namespace {

HistoryTabHelper::ShouldSkipRecordingHook& GetHook() {
  static base::NoDestructor<HistoryTabHelper::ShouldSkipRecordingHook> hook;
  return *hook;
}

}  // namespace

HistoryTabHelper::HistoryTabHelper(content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<HistoryTabHelper>(*contents) {}

HistoryTabHelper::~HistoryTabHelper() = default;

// static
void HistoryTabHelper::SetShouldSkipRecordingHook(
    ShouldSkipRecordingHook hook) {
  // One hook serves all tabs, so a change also applies to tabs already open, from their next
  // navigation on.
  GetHook() = std::move(hook);
}

void HistoryTabHelper::DidFinishNavigation(content::NavigationHandle* handle) {
  if (!handle->IsInPrimaryMainFrame() || handle->IsSameDocument() ||
      !handle->HasCommitted()) {
    return;
  }
  content::WebContents* contents = &GetWebContents();
  // The null test comes first because a null callback must not be run. A skipped visit stays out
  // of visits_ as well as the database.
  if (GetHook() && GetHook().Run(contents)) {
    return;
  }
  // Added before the profile checks, so an off-the-record tab still lists its visits in memory.
  visits_.push_back({handle->GetURL(), contents->GetTitle()});
  Profile* profile = Profile::FromBrowserContext(contents->GetBrowserContext());
  // The switch is the history factory's: a profile made before the factory
  // existed does not have it.
  PrefService* profile_prefs = profile->GetPrefs();
  // FindPreference guards GetBoolean, which expects a registered preference. A profile without the
  // switch counts as one that keeps history.
  if (profile->IsOffTheRecord() ||
      (profile_prefs->FindPreference(prefs::kSavingBrowserHistoryDisabled) &&
       profile_prefs->GetBoolean(prefs::kSavingBrowserHistoryDisabled))) {
    return;
  }
  if (history::HistoryService* history =
          HistoryServiceFactory::GetForProfile(profile)) {
    history->AddPage(handle->GetURL(), contents->GetTitle(), base::Time::Now());
  }
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(HistoryTabHelper);
