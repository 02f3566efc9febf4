// Loads and owns the profiles of the user-data directory. Loading a profile
// reads "<profile>/Preferences" (keys of the platform, the embedder and the
// keyed-service factories), migrates it, and runs the set-up steps a
// subclass may change, in this order:
//
//   InitProfileUserPrefs(profile)        preferences adjusted after reading
//   DoFinalInitForServices(profile, ..)  keyed services that start with it
//   ShouldRestoreOldSessionCookies()     the cookie store's one question
//   observers' OnProfileAdded(profile)
//
// Guest and system profiles also get SetNonPersonalProfilePrefs() inside
// InitProfileUserPrefs(). A path the manager does not allow
// (IsAllowedProfilePath()) is refused.
//
//   Profile* profile = profile_manager->GetProfile(user_data_dir.Append("Default"));
//
// Each loaded profile marks its session as crashed in its preferences until
// MarkSessionsEnded() runs at shutdown, so the next start can tell a crash.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_
#define STANDIN_CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_

#include <map>
#include <memory>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/observer_list.h"
#include "chrome/browser/profiles/profile_attributes_storage.h"
#include "chrome/browser/profiles/profile_manager_observer.h"
#include "components/profile_metrics/browser_profile_type.h"

class Profile;

class ProfileManager {
 public:
  explicit ProfileManager(const base::FilePath& user_data_dir);
  ProfileManager(const ProfileManager&) = delete;
  ProfileManager& operator=(const ProfileManager&) = delete;
  virtual ~ProfileManager();

  const base::FilePath& user_data_dir() const { return user_data_dir_; }

  // The loaded profile at `path`, loading it first when needed; null when
  // the path is not allowed or its directory cannot be made.
  Profile* GetProfile(
      const base::FilePath& path,
      profile_metrics::BrowserProfileType type =
          profile_metrics::BrowserProfileType::kRegular);
  Profile* GetProfileByPath(const base::FilePath& path) const;
  std::vector<Profile*> GetLoadedProfiles() const;
  // The profile named by local state's "profile.last_used" ("Default" when
  // unset), loaded when needed.
  Profile* GetLastUsedProfile();
  // That profile when it is loaded already, else null; loads nothing.
  Profile* GetLastUsedProfileIfLoaded() const;

  // Every profile the manager knows of; a profile it loads is added with a
  // name of its directory's when it has no entry yet.
  ProfileAttributesStorage& GetProfileAttributesStorage() {
    return storage_;
  }
  using ProfileLoadedCallback = base::OnceCallback<void(Profile*)>;
  // Loads the profile at `path` and runs `callback` with it in a task of
  // its own; null when it cannot be loaded. An off-the-record load is not
  // offered.
  void LoadProfileByPath(const base::FilePath& path,
                         ProfileLoadedCallback callback);
  // Makes a new profile in the next free "Profile N" directory, named
  // `name` with the avatar `icon_index`, and runs `callback` with it in a
  // task of its own (null when it could not be made).
  void CreateMultiProfileAsync(const std::u16string& name,
                               size_t icon_index,
                               bool is_hidden,
                               ProfileLoadedCallback callback);

  void AddObserver(ProfileManagerObserver* observer);
  void RemoveObserver(ProfileManagerObserver* observer);

  // Writes a clean end into every loaded profile and commits its file.
  void MarkSessionsEnded();

  // Tests may keep the services of loaded profiles from starting.
  void set_do_final_services_init(bool value) {
    do_final_services_init_ = value;
  }

 protected:
  // After the profile's preferences are read and migrated.
  virtual void InitProfileUserPrefs(Profile* profile);
  // The path's parent directory is the user-data directory.
  virtual bool IsAllowedProfilePath(const base::FilePath& path) const;
  // Starts the keyed services that are created with the profile, when
  // do_final_services_init_ is set.
  virtual void DoFinalInitForServices(Profile* profile,
                                      bool go_off_the_record);
  // Guest and system profiles: what such a profile may not do.
  virtual void SetNonPersonalProfilePrefs(Profile* profile);

  bool do_final_services_init() const { return do_final_services_init_; }

 private:
  const base::FilePath user_data_dir_;
  std::map<base::FilePath, std::unique_ptr<Profile>> profiles_;
  ProfileAttributesStorage storage_;
  base::ObserverList<ProfileManagerObserver> observers_;
  bool do_final_services_init_ = true;
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_
