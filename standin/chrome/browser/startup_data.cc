/*
 * Builds local state early in start-up and then gives it away. CreateLocalState() registers the
 * keys, opens the file and migrates old entries; TakeLocalState() passes ownership to the caller.
 */
#include "chrome/browser/startup_data.h"

#include <utility>

#include "base/check.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/prefs/chrome_pref_service_factory.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

StartupData::StartupData(const base::FilePath& user_data_dir)
    : user_data_dir_(user_data_dir) {}

StartupData::~StartupData() = default;

void StartupData::CreateLocalState() {
  CHECK(!local_state_);
  auto registry = std::make_unique<PrefRegistrySimple>();
  // Keys are registered first because the registry is moved into the service on the next step.
  chrome::RegisterLocalState(registry.get());
  local_state_ = chrome_prefs::CreateLocalState(
      user_data_dir_.Append(chrome::kLocalStateFilename), std::move(registry));
  chrome::MigrateObsoleteLocalStatePrefs(local_state_.get());
}

std::unique_ptr<PrefService> StartupData::TakeLocalState() {
  // The move leaves the member null, so a second take returns null.
  return std::move(local_state_);
}
