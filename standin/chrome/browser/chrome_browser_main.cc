#include "chrome/browser/chrome_browser_main.h"

#include <utility>

#include "base/files/file_util.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/prefs/chrome_pref_service_factory.h"
#include "chrome/common/chrome_paths.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "content/public/common/result_codes.h"

ChromeBrowserMainParts::ChromeBrowserMainParts(bool is_integration_test) {}

ChromeBrowserMainParts::~ChromeBrowserMainParts() = default;

int ChromeBrowserMainParts::PreCreateThreads() {
  if (!base::PathService::Get(chrome::DIR_USER_DATA, &user_data_dir_) ||
      !base::CreateDirectory(user_data_dir_)) {
    LOG(ERROR) << "Cannot use the user data directory " << user_data_dir_;
    return content::RESULT_CODE_KILLED;
  }
  auto registry = std::make_unique<PrefRegistrySimple>();
  chrome::RegisterLocalState(registry.get());
  local_state_ = chrome_prefs::CreateLocalState(
      user_data_dir_.Append(chrome::kLocalStateFilename), std::move(registry));
  chrome::MigrateObsoleteLocalStatePrefs(local_state_.get());
  return 0;
}

int ChromeBrowserMainParts::PreMainMessageLoopRun() {
  const base::FilePath profile_dir =
      user_data_dir_.Append(chrome::kInitialProfile);
  if (!base::CreateDirectory(profile_dir)) {
    LOG(ERROR) << "Cannot create the profile directory " << profile_dir;
    return content::RESULT_CODE_KILLED;
  }
  auto registry = std::make_unique<user_prefs::PrefRegistrySyncable>();
  chrome::RegisterProfilePrefs(registry.get());
  // The per-profile services' keys, declared with the profile's.
  chrome::RegisterProfilePrefsForServices(registry.get());
  profile_prefs_ =
      chrome_prefs::CreateProfilePrefs(profile_dir, std::move(registry));
  chrome::MigrateObsoleteProfilePrefs(profile_prefs_.get(), profile_dir);
  return 0;
}

void ChromeBrowserMainParts::PostMainMessageLoopRun() {
  if (profile_prefs_ && !profile_prefs_->CommitPendingWrite()) {
    LOG(ERROR) << "The profile's preferences were not saved";
  }
  if (local_state_ && !local_state_->CommitPendingWrite()) {
    LOG(ERROR) << "Local state was not saved";
  }
}
