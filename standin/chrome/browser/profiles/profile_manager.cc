/*
 * Loads, owns and looks up the profiles under one user-data directory. GetProfile() is the central
 * path: it prepares the directory and preferences, creates the profile, marks it as running, lists
 * it in the attributes storage, starts its services and finally tells the observers. The
 * asynchronous entry points do the same work at once and post just the callback.
 * MarkSessionsEnded() closes the cycle by replacing the running mark; if it is not reached, the
 * next start reads the session as crashed.
 */
#include "chrome/browser/profiles/profile_manager.h"

#include <utility>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/prefs/chrome_pref_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/pref_store.h"

ProfileManager::ProfileManager(const base::FilePath& user_data_dir)
    : user_data_dir_(user_data_dir) {}

ProfileManager::~ProfileManager() {
  // Observers are told while all loaded profiles still exist.
  for (ProfileManagerObserver& observer : observers_) {
    observer.OnProfileManagerDestroying();
  }
  // Later profiles may depend on earlier ones' files only; drop in reverse.
  while (!profiles_.empty()) {
    profiles_.erase(std::prev(profiles_.end()));
  }
}

Profile* ProfileManager::GetProfile(const base::FilePath& path,
                                    profile_metrics::BrowserProfileType type) {
  // A loaded profile is returned as it is, and `type` then has no effect.
  if (Profile* loaded = GetProfileByPath(path)) {
    return loaded;
  }
  if (!IsAllowedProfilePath(path)) {
    LOG(ERROR) << "Not a profile directory of " << user_data_dir_ << ": "
               << path;
    return nullptr;
  }
  if (!base::CreateDirectory(path)) {
    LOG(ERROR) << "Cannot create the profile directory " << path;
    return nullptr;
  }
  // Looked up before the preference service is created, so that nothing done by that service can
  // make a new profile look like an old one.
  const bool is_new_profile =
      !base::PathExists(path.Append(chrome::kPreferencesFilename));
  auto registry = std::make_unique<user_prefs::PrefRegistrySyncable>();
  // All keys are registered before the registry is moved into CreateProfilePrefs() below.
  chrome::RegisterProfilePrefs(registry.get());
  chrome::RegisterProfilePrefsForServices(registry.get());
  std::unique_ptr<PrefStore> managed_prefs;
  // Without a browser process or policy connector the managed store stays null.
  if (g_browser_process && g_browser_process->browser_policy_connector()) {
    managed_prefs =
        g_browser_process->browser_policy_connector()->CreateManagedPrefStore();
  }
  std::unique_ptr<PrefService> prefs = chrome_prefs::CreateProfilePrefs(
      path, std::move(registry), std::move(managed_prefs));
  // Runs before the Profile exists, so code that reads preferences through the profile meets the
  // migrated values.
  chrome::MigrateObsoleteProfilePrefs(prefs.get(), path);

  Profile* profile =
      (profiles_[path] = std::make_unique<Profile>(path, std::move(prefs), type,
                                                   is_new_profile))
          .get();
  // Running: a start that finds this mark knows the session did not end.
  profile->SetExitType(ExitType::kCrashed);
  // An entry made earlier, as by CreateMultiProfileAsync(), keeps its name and icon; otherwise the
  // directory's name serves, for example "Profile 1".
  if (!storage_.GetProfileAttributesWithPath(path)) {
    storage_.AddProfile(
        {.profile_path = path,
         .profile_name = base::UTF8ToUTF16(path.BaseName().value())});
  }
  // Comes before the services start, so they find the guest and system restrictions already in
  // place.
  InitProfileUserPrefs(profile);
  DoFinalInitForServices(profile, /*go_off_the_record=*/false);
  // The cookie store's set-up asks once whether the previous session's
  // session cookies come back.
  profile->ShouldRestoreOldSessionCookies();
  // Told last, once the preferences, services and session-cookie decision are settled. A profile
  // that was already loaded returns early and is not announced again.
  for (ProfileManagerObserver& observer : observers_) {
    observer.OnProfileAdded(profile);
  }
  return profile;
}

Profile* ProfileManager::GetProfileByPath(const base::FilePath& path) const {
  auto it = profiles_.find(path);
  return it == profiles_.end() ? nullptr : it->second.get();
}

// Off-the-record profiles are not listed, as their originals own them. The pointers remain owned
// by the manager.
std::vector<Profile*> ProfileManager::GetLoadedProfiles() const {
  std::vector<Profile*> result;
  for (const auto& [path, profile] : profiles_) {
    result.push_back(profile.get());
  }
  return result;
}

namespace {

// The directory local state's "profile.last_used" names.
base::FilePath GetLastUsedProfileName() {
  std::string last_used;
  if (g_browser_process && g_browser_process->local_state()) {
    last_used =
        g_browser_process->local_state()->GetString(prefs::kProfileLastUsed);
  }
  // An empty name, which is also the result when there is no local state, stands for the initial
  // profile.
  base::FilePath name(last_used.empty() ? chrome::kInitialProfile : last_used);
  // A stored name is one directory; anything else names the initial profile.
  if (name.BaseName() != name) {
    // For example, "a/b" has the base name "b", which differs from the whole, so it is replaced.
    name = base::FilePath(chrome::kInitialProfile);
  }
  return name;
}

}  // namespace

// Loads the profile if necessary, unlike GetLastUsedProfileIfLoaded(), and can return null when
// loading fails.
Profile* ProfileManager::GetLastUsedProfile() {
  return GetProfile(user_data_dir_.Append(GetLastUsedProfileName()));
}

Profile* ProfileManager::GetLastUsedProfileIfLoaded() const {
  return GetProfileByPath(user_data_dir_.Append(GetLastUsedProfileName()));
}

void ProfileManager::LoadProfileByPath(const base::FilePath& path,
                                       ProfileLoadedCallback callback) {
  Profile* profile = GetProfile(path);
  // Posted even if the profile was loaded already, so the callback does not run inside this call.
  // It receives null when GetProfile() failed.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback), profile));
}

void ProfileManager::CreateMultiProfileAsync(const std::u16string& name,
                                             size_t icon_index,
                                             bool is_hidden,
                                             ProfileLoadedCallback callback) {
  base::FilePath path;
  // Takes the first number that is free both on disk and in the storage: with a directory "Profile
  // 1" and an entry for "Profile 2", the new profile becomes "Profile 3".
  for (int i = 1;; ++i) {
    path = user_data_dir_.Append("Profile " + base::NumberToString(i));
    if (!base::PathExists(path) && !storage_.GetProfileAttributesWithPath(path)) {
      break;
    }
  }
  // The entry has to precede GetProfile(), which would otherwise add one named after the
  // directory, and a second entry for the path is refused.
  storage_.AddProfile({.profile_path = path,
                       .profile_name = name,
                       .icon_index = icon_index,
                       .is_omitted = is_hidden});
  Profile* profile = GetProfile(path);
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback), profile));
}

void ProfileManager::AddObserver(ProfileManagerObserver* observer) {
  observers_.AddObserver(observer);
}

void ProfileManager::RemoveObserver(ProfileManagerObserver* observer) {
  observers_.RemoveObserver(observer);
}

void ProfileManager::MarkSessionsEnded() {
  for (const auto& [path, profile] : profiles_) {
    // Set before the commit so that the clean mark is part of what gets written. A failed write is
    // logged and the remaining profiles are still handled.
    profile->SetExitType(ExitType::kClean);
    if (!profile->GetPrefs()->CommitPendingWrite()) {
      LOG(ERROR) << "The preferences of " << path << " were not saved";
    }
  }
}

void ProfileManager::InitProfileUserPrefs(Profile* profile) {
  if (profile->IsGuestSession() || profile->IsSystemProfile()) {
    SetNonPersonalProfilePrefs(profile);
  }
}

bool ProfileManager::IsAllowedProfilePath(const base::FilePath& path) const {
  // The profile must sit directly in the user-data directory: "Profile 1" within it passes, a
  // directory nested one level deeper does not.
  return path.DirName() == user_data_dir_;
}

void ProfileManager::DoFinalInitForServices(Profile* profile,
                                            bool go_off_the_record) {
  // With the flag off, neither the services nor the content settings map are built here.
  if (!do_final_services_init_) {
    return;
  }
  BrowserContextDependencyManager::GetInstance()->CreateBrowserContextServices(
      profile);
  // The profile's content settings are read as it starts (the cookie store
  // and the first tab ask for them), so its map is built here.
  HostContentSettingsMapFactory::GetForProfile(profile);
}

// Turns off sign-in, bookmark editing and the bookmark bar, and drops the profile's own search
// provider value so that the preference falls back to a lower-priority source or its default.
void ProfileManager::SetNonPersonalProfilePrefs(Profile* profile) {
  PrefService* prefs = profile->GetPrefs();
  prefs->SetBoolean(prefs::kSigninAllowed, false);
  prefs->SetBoolean(prefs::kEditBookmarksEnabled, false);
  prefs->SetBoolean(prefs::kShowBookmarkBar, false);
  prefs->ClearPref(prefs::kDefaultSearchProviderData);
}
