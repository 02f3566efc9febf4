#include "browser/pelva_browser_main_parts.h"

#include "chrome/browser/startup_data.h"

#include <utility>

#include "browser/browsing_data/pelva_clear_browsing_data.h"
#include "chrome/browser/browser_process.h"
#include "components/component_updater/component_updater_service.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"

PelvaBrowserMainParts::PelvaBrowserMainParts(
    bool is_integration_test,
    std::unique_ptr<StartupData> startup_data)
    : ChromeBrowserMainParts(is_integration_test, std::move(startup_data)) {}

PelvaBrowserMainParts::~PelvaBrowserMainParts() = default;

int PelvaBrowserMainParts::PreMainMessageLoopRun() {
  // The system's components may ask for an update now from here on.
  pelva_component_updater::GetOnDemandUpdateService()->SetOnDemandUpdateService(
      &g_browser_process->component_updater()->GetOnDemandUpdater());
  return ChromeBrowserMainParts::PreMainMessageLoopRun();
}

void PelvaBrowserMainParts::PreShutdown() {
  PelvaClearBrowsingData::ClearOnExit();
}

void PelvaBrowserMainParts::PostProfileInit(Profile* profile,
                                            bool is_initial_profile) {
  ChromeBrowserMainParts::PostProfileInit(profile, is_initial_profile);
}
