/*
 * Adds the system's work to the platform's start-up and shutdown steps. Each start-up override
 * also calls the platform's version, before or after its own work depending on what the step
 * needs. The infobar and sync parts hang on profiles and windows, so they come after the
 * platform's call, while the updater is handed over before it.
 */
#include "browser/pelva_browser_main_parts.h"

#include "chrome/browser/startup_data.h"

#include <utility>

#include "browser/browsing_data/pelva_clear_browsing_data.h"
#include "browser/infobars/sync_account_deleted_infobar_delegate.h"
#include "browser/sync/pelva_sync_alerts_service_factory.h"
#include "base/command_line.h"
#include "base/logging.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/component_updater/component_updater_service.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"
#include "components/sync/service/pelva_sync_features.h"

PelvaBrowserMainParts::PelvaBrowserMainParts(
    bool is_integration_test,
    std::unique_ptr<StartupData> startup_data)
    : ChromeBrowserMainParts(is_integration_test, std::move(startup_data)) {}

PelvaBrowserMainParts::~PelvaBrowserMainParts() = default;

int PelvaBrowserMainParts::PreMainMessageLoopRun() {
  // The system's components may ask for an update now from here on.
  pelva_component_updater::GetOnDemandUpdateService()->SetOnDemandUpdateService(
      &g_browser_process->component_updater()->GetOnDemandUpdater());
  // The platform's call itself runs the profile and browser-start steps, so anything those steps
  // may use has to be set before it.
  return ChromeBrowserMainParts::PreMainMessageLoopRun();
}

void PelvaBrowserMainParts::PreShutdown() {
  // Logged before the clearing starts, so the line describes the page as the session left it.
  LogHeadlessTabBlockedCount();
  PelvaClearBrowsingData::ClearOnExit();
}

void PelvaBrowserMainParts::LogHeadlessTabBlockedCount() {
  content::WebContents* tab = headless_tab();
  const pelva_palisar::PalisarTabDataController* data =
      tab ? pelva_palisar::PalisarTabDataController::FromWebContents(tab)
          : nullptr;
  // No target tab, or a tab without the data controller, writes no line at all. A count of 0
  // therefore comes from a controller whose list is empty.
  if (!data) {
    return;
  }
  // In a fixed form that scripts read: "tab blocked <count> <url>", the
  // count of distinct resources the filter lists blocked on the page.
  LOG(INFO) << "tab blocked " << data->resource_list_blocked_ads().size()
            << ' ' << data->GetCurrentSiteURL();
}

void PelvaBrowserMainParts::PreProfileInit() {
  ChromeBrowserMainParts::PreProfileInit();
  // Sync is switched through the process's command line, so this has to be done before a profile's
  // sync service reads it.
  syncer::ApplyPelvaSyncFeature(base::CommandLine::ForCurrentProcess());
}

void PelvaBrowserMainParts::PostProfileInit(Profile* profile,
                                            bool is_initial_profile) {
  ChromeBrowserMainParts::PostProfileInit(profile, is_initial_profile);
  // The sync notices watch the profile's sync service from now on.
  PelvaSyncAlertsServiceFactory::GetForProfile(profile);
}

void PelvaBrowserMainParts::PostBrowserStart() {
  ChromeBrowserMainParts::PostBrowserStart();
  // A launch may open no window.
  BrowserList* browsers = BrowserList::GetInstance();
  // Guards the dereference of begin() below, which an empty list does not allow.
  if (browsers->empty()) {
    return;
  }
  // The first entry of the list, whichever window was active last.
  Browser* browser = *browsers->begin();
  content::WebContents* active_tab =
      browser->tab_strip_model()->GetActiveWebContents();
  // A window without tabs has no active tab, and a tab may lack an infobar manager. MaybeCreate()
  // decides whether a notice is due.
  if (active_tab &&
      infobars::ContentInfoBarManager::FromWebContents(active_tab)) {
    SyncAccountDeletedInfoBarDelegate::MaybeCreate(active_tab,
                                                   browser->profile());
  }
}
