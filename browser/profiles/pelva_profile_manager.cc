#include "browser/profiles/pelva_profile_manager.h"

#include <filesystem>
#include <system_error>

#include "base/command_line.h"
#include "browser/gcm_driver/gcm_channel_status.h"
#include "browser/perf/pelva_perf_features_processor.h"
#include "browser/profiles/profile_util.h"
#include "browser/request_otr/request_otr_service_factory.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/chrome_switches.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

// Cookies of other sites are blocked unless the user chose otherwise.
constexpr int kCookieControlsBlockThirdParty = 1;

// `path` with "." and ".." folded and every symbolic link of its existing
// part resolved; the part that does not exist yet is taken as written.
std::filesystem::path Resolve(const base::FilePath& path) {
  std::error_code error;
  std::filesystem::path resolved =
      std::filesystem::weakly_canonical(std::filesystem::path(path.value()),
                                        error);
  if (error) {
    return std::filesystem::path(path.value()).lexically_normal();
  }
  return resolved;
}

// `ancestor` is `path` itself or above it, component by component.
bool IsAncestorOrSelf(const std::filesystem::path& ancestor,
                      const std::filesystem::path& path) {
  auto a = ancestor.begin();
  auto p = path.begin();
  for (; a != ancestor.end(); ++a, ++p) {
    // A trailing separator leaves an empty last component.
    if (a->empty() && std::next(a) == ancestor.end()) {
      return true;
    }
    if (p == path.end() || *a != *p) {
      return false;
    }
  }
  return true;
}

void CarryOverMediaRouterChoice(PrefService* prefs) {
  const PrefService::Preference* on_restart =
      prefs->FindPreference(kEnableMediaRouterOnRestart);
  if (on_restart->IsDefaultValue()) {
    prefs->SetBoolean(kEnableMediaRouterOnRestart,
                      prefs->GetBoolean(prefs::kEnableMediaRouter));
  } else {
    prefs->SetBoolean(prefs::kEnableMediaRouter,
                      prefs->GetBoolean(kEnableMediaRouterOnRestart));
  }
}

}  // namespace

PelvaProfileManager::PelvaProfileManager(const base::FilePath& user_data_dir)
    : ProfileManager(user_data_dir) {}

PelvaProfileManager::~PelvaProfileManager() = default;

void PelvaProfileManager::InitProfileUserPrefs(Profile* profile) {
  PrefService* prefs = profile->GetPrefs();
  // Before the profile's content settings are first built, so that their
  // provider finds the old plugin exceptions in the holding place.
  content_settings::PelvaPrefProvider::MigratePluginsExceptionsPref(prefs);
  CarryOverMediaRouterChoice(prefs);
  ProfileManager::InitProfileUserPrefs(profile);
  SetDefaultSearchVersionPref(prefs, profile->IsNewProfile());
  prefs->SetDefaultPrefValue(prefs::kCookieControlsMode,
                             base::Value(kCookieControlsBlockThirdParty));
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  if (command_line.HasSwitch(perf::kEnablePelvaFeaturesForPerfTesting) &&
      command_line.HasSwitch(switches::kUserDataDir)) {
    perf::EnableAdblockCookieList(profile->GetWeakPtr());
  }
  MigrateHttpsOnlyModePref(profile);
}

bool PelvaProfileManager::IsAllowedProfilePath(
    const base::FilePath& path) const {
  // Folding first: "<user-data>/../x/p" and a link out of the directory
  // must not pass as nested folders.
  const std::filesystem::path user_data = Resolve(user_data_dir());
  const std::filesystem::path parent = Resolve(path).parent_path();
  return IsAncestorOrSelf(user_data, parent);
}

void PelvaProfileManager::DoFinalInitForServices(Profile* profile,
                                                 bool go_off_the_record) {
  ProfileManager::DoFinalInitForServices(profile, go_off_the_record);
  if (!do_final_services_init()) {
    return;
  }
  gcm::GcmChannelStatus::GetForProfile(profile)->ApplyToGcmDriver();
  // Before any navigation asks for them.
  url_sanitizer::URLSanitizerServiceFactory::GetForBrowserContext(profile);
  request_otr::RequestOTRServiceFactory::GetForBrowserContext(profile);
}

void PelvaProfileManager::SetNonPersonalProfilePrefs(Profile* profile) {
  // The stored default search provider stays as it is.
  PrefService* prefs = profile->GetPrefs();
  prefs->SetBoolean(prefs::kSigninAllowed, false);
  prefs->SetBoolean(prefs::kEditBookmarksEnabled, false);
  prefs->SetBoolean(prefs::kShowBookmarkBar, false);
}
