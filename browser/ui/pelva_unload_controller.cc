/*
 * Decides whether an emptied tab strip closes its window, and hands the closing step to the shared
 * pinned tabs where that feature is on.
 */
#include "browser/ui/pelva_unload_controller.h"

#include "base/feature_list.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_pinned_tab_service.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

PelvaUnloadController::PelvaUnloadController(Browser* browser)
    : UnloadController(browser) {}

PelvaUnloadController::~PelvaUnloadController() = default;

void PelvaUnloadController::TabStripEmpty() {
  // With the preference off the window stays: PelvaBrowser adds a tab.
  if (browser()->profile()->GetPrefs()->GetBoolean(kEnableClosingLastTab) &&
      closing_state() == ClosingState::kNotClosing) {
    // Set only from kNotClosing, so a close already under way keeps its own state.
    set_closing_state(ClosingState::kReadyToClose);
  }
}

bool PelvaUnloadController::HandleWindowClosing() {
  if (!base::FeatureList::IsEnabled(tabs::features::kPelvaSharedPinnedTabs)) {
    return false;
  }
  SharedPinnedTabService* service =
      SharedPinnedTabServiceFactory::GetForProfile(browser()->profile());
  // A profile without the service gives false, the same answer as with the feature off.
  return service && service->PrepareWindowClose(browser()->tab_strip_model());
}
