// A browser profile: its directory, its preferences, its kind, and its
// off-the-record profiles. A regular profile owns its off-the-record
// profiles; each of those points back at it as its original profile and keeps
// its own preference writes in memory, except the keys of
// GetIncognitoPersistentPrefsAllowlist(), which go to the original.
//
//   Profile* otr = profile->GetPrimaryOTRProfile(/*create_if_needed=*/true);
//   otr->GetOriginalProfile() == profile;  // true
//
// The profile's keyed services are built by the dependency manager when the
// one that made the profile says so, and die before its preferences.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_PROFILE_H_
#define STANDIN_CHROME_BROWSER_PROFILES_PROFILE_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "chrome/browser/profiles/profile_key.h"
#include "chrome/browser/profiles/profile_observer.h"
#include "components/profile_metrics/browser_profile_type.h"
#include "content/public/browser/browser_context.h"

class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

// How the previous session of a profile ended, as recorded in its
// preferences.
enum class ExitType {
  kClean,
  kForcedShutdown,
  kCrashed,
};

class Profile : public content::BrowserContext {
 public:
  // Names one off-the-record profile of an original profile.
  class OTRProfileID {
   public:
    explicit OTRProfileID(std::string id) : id_(std::move(id)) {}
    // The incognito profile of the original.
    static OTRProfileID PrimaryID();
    bool IsPrimary() const;
    const std::string& id() const { return id_; }
    bool operator<(const OTRProfileID& other) const { return id_ < other.id_; }

   private:
    std::string id_;
  };

  // A regular (also guest or system) profile over `prefs`, whose registry is
  // a user_prefs::PrefRegistrySyncable.
  Profile(const base::FilePath& path,
          std::unique_ptr<PrefService> prefs,
          profile_metrics::BrowserProfileType type,
          bool is_new_profile);
  ~Profile() override;

  static Profile* FromBrowserContext(content::BrowserContext* context) {
    return static_cast<Profile*>(context);
  }

  // content::BrowserContext:
  base::FilePath GetPath() override;
  bool IsOffTheRecord() override;
  content::BrowsingDataRemoverDelegate* GetBrowsingDataRemoverDelegate()
      override;

  PrefService* GetPrefs() { return prefs_.get(); }
  // Lives as long as the profile.
  ProfileKey* GetProfileKey() { return key_.get(); }
  const PrefService* GetPrefs() const { return prefs_.get(); }

  // Itself for a regular profile.
  Profile* GetOriginalProfile();
  // Whether `profile` is this one, this one's original, or one of the same
  // original's off-the-record profiles.
  bool IsSameOrParent(Profile* profile) {
    return profile && GetOriginalProfile() == profile->GetOriginalProfile();
  }
  Profile* GetPrimaryOTRProfile(bool create_if_needed);
  Profile* GetOffTheRecordProfile(const OTRProfileID& id,
                                  bool create_if_needed);
  bool HasPrimaryOTRProfile() const;
  std::vector<Profile*> GetAllOffTheRecordProfiles();
  // Destroys one off-the-record profile and its services.
  void DestroyOffTheRecordProfile(Profile* otr_profile);
  // REQUIRES: an off-the-record profile.
  const OTRProfileID& GetOTRProfileID() const;

  profile_metrics::BrowserProfileType GetProfileType() const { return type_; }
  bool IsRegularProfile() const;
  bool IsIncognitoProfile() const;
  bool IsPrimaryOTRProfile() const;
  bool IsGuestSession() const;
  bool IsSystemProfile() const;
  // A supervised child's profile: "profile.managed_user_id", where it is
  // registered, names the child account.
  bool IsChild() const;

  // The profile was created in this run (no preferences file before).
  bool IsNewProfile() const;

  // How the previous session ended; kClean for a new profile. Read from the
  // preferences the first time it is asked.
  ExitType GetLastSessionExitType();
  // Marks this session's end in the preferences ("Crashed" while running).
  void SetExitType(ExitType type);

  // Whether the previous session's session cookies are restored. Decided
  // once, at the first call (the platform's set-up of the cookie store), by
  // the platform's rule, which the embedder's hook may change.
  bool ShouldRestoreOldSessionCookies();
  using SessionCookiesHook = bool (*)(Profile* profile, bool platform_answer);
  static void SetSessionCookiesHook(SessionCookiesHook hook);

  // Declares the keys the platform keeps in every profile's preferences.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  base::WeakPtr<Profile> GetWeakPtr() { return weak_factory_.GetWeakPtr(); }

  // The directory the last file dialog chose a file in, where the next one
  // starts; empty at first. Off-the-record profiles share their original's.
  // Kept for this run.
  base::FilePath last_selected_directory();
  void set_last_selected_directory(const base::FilePath& path);

  // Told before the profile's services shut down.
  void AddObserver(ProfileObserver* observer);
  void RemoveObserver(ProfileObserver* observer);

 protected:
  // An off-the-record profile of `original`.
  Profile(Profile* original, OTRProfileID otr_id);
  // Makes the off-the-record profile; TestingProfile makes its own kind.
  virtual std::unique_ptr<Profile> CreateOffTheRecordProfile(
      const OTRProfileID& id);

 private:
  const base::FilePath path_;
  std::unique_ptr<PrefService> prefs_;
  const std::unique_ptr<ProfileKey> key_;
  const profile_metrics::BrowserProfileType type_;
  const bool is_new_profile_;
  Profile* const original_ = nullptr;
  base::FilePath last_selected_directory_;
  const std::unique_ptr<OTRProfileID> otr_id_;
  std::map<OTRProfileID, std::unique_ptr<Profile>> otr_profiles_;
  bool last_exit_type_read_ = false;
  ExitType last_exit_type_ = ExitType::kClean;
  bool session_cookies_decided_ = false;
  bool restore_session_cookies_ = false;
  base::ObserverList<ProfileObserver> observers_;
  base::WeakPtrFactory<Profile> weak_factory_{this};
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_PROFILE_H_
