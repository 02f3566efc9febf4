/*
 * Implements the profile object, its off-the-record children and what it remembers about the
 * previous session. An original profile owns its children in a map keyed by id, and a child
 * forwards most questions about the family or the last exit to the original. The stored exit type
 * is read once and cached before it is overwritten, so the previous session's end stays known
 * while this session's mark is in the preferences. The session-cookie decision builds on that
 * cached value and is itself made once per profile object. Teardown runs from children to services
 * to preferences.
 */
#include "chrome/browser/profiles/profile.h"

#include <utility>

#include "base/check.h"
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate.h"
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate_factory.h"
#include "chrome/browser/prefs/pref_service_incognito_allowlist.h"
#include "chrome/common/pref_names.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/keyed_service/core/simple_dependency_manager.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"

namespace {

constexpr char kPrimaryOTRProfileID[] = "profile::primary_otr";
// Stored forms of ExitType, written by SetExitType() and matched by GetLastSessionExitType(). They
// persist in users' preferences, so a changed spelling would make values stored earlier read as a
// clean exit.
constexpr char kExitTypeCrashed[] = "Crashed";
constexpr char kExitTypeNormal[] = "Normal";
constexpr char kExitTypeForcedShutdown[] = "SessionEnded";

// The start-up choices that reopen the previous session: the last session,
// and the last session with the given pages.
constexpr int kRestoreLastSession = 2;
constexpr int kRestoreLastSessionAndUrls = 4;

// Shared by all profiles. A hook set after a profile has made its decision does not change that
// profile's answer.
Profile::SessionCookiesHook g_session_cookies_hook = nullptr;

std::unique_ptr<PrefService> CreateOffTheRecordPrefs(PrefService* original) {
  return original->CreateIncognitoPrefService(
      prefs::GetIncognitoPersistentPrefsAllowlist());
}

}  // namespace

// static
Profile::OTRProfileID Profile::OTRProfileID::PrimaryID() {
  return OTRProfileID(kPrimaryOTRProfileID);
}

bool Profile::OTRProfileID::IsPrimary() const {
  return id_ == kPrimaryOTRProfileID;
}

// Leaves original_ and otr_id_ null, which is what marks the profile as an original one in the
// rest of the class.
Profile::Profile(const base::FilePath& path,
                 std::unique_ptr<PrefService> prefs,
                 profile_metrics::BrowserProfileType type,
                 bool is_new_profile)
    : path_(path),
      prefs_(std::move(prefs)),
      key_(std::make_unique<ProfileKey>(path)),
      type_(type),
      is_new_profile_(is_new_profile) {
  CHECK(prefs_);
}

// The order of the members matters here: type_ is declared before otr_id_, so the id is examined
// for IsPrimary() before it is moved from. The primary id gives kIncognito, any other id
// kOtherOffTheRecordProfile, whatever the kind of the original. Services are not built here;
// GetOffTheRecordProfile() does that once the object is in the map.
Profile::Profile(Profile* original, OTRProfileID otr_id)
    : path_(original->GetPath()),
      prefs_(CreateOffTheRecordPrefs(original->GetPrefs())),
      key_(std::make_unique<ProfileKey>(original->GetPath(),
                                        original->GetProfileKey())),
      type_(otr_id.IsPrimary()
                ? profile_metrics::BrowserProfileType::kIncognito
                : profile_metrics::BrowserProfileType::
                      kOtherOffTheRecordProfile),
      is_new_profile_(false),
      original_(original),
      otr_id_(std::make_unique<OTRProfileID>(std::move(otr_id))) {}

Profile::~Profile() {
  for (ProfileObserver& observer : observers_) {
    observer.OnProfileWillBeDestroyed(this);
  }
  // The children go while this profile's preferences, key and services still exist, since each
  // child's preferences were made from this one's and its key points at this one's key. Each child
  // runs this same destructor for its own services.
  otr_profiles_.clear();
  // Services go before the preferences they read.
  BrowserContextDependencyManager::GetInstance()->DestroyBrowserContextServices(
      this);
  SimpleDependencyManager::GetInstance()->DestroyKeyedServices(key_.get());
}

void Profile::AddObserver(ProfileObserver* observer) {
  observers_.AddObserver(observer);
}

void Profile::RemoveObserver(ProfileObserver* observer) {
  observers_.RemoveObserver(observer);
}

// static
void Profile::SetSessionCookiesHook(SessionCookiesHook hook) {
  g_session_cookies_hook = hook;
}

// static
void Profile::RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry) {
  // The default makes a profile with no stored value, such as a new one, count as having ended
  // cleanly.
  registry->RegisterStringPref(prefs::kSessionExitType, kExitTypeNormal);
}

base::FilePath Profile::GetPath() {
  return path_;
}

content::BrowsingDataRemoverDelegate*
Profile::GetBrowsingDataRemoverDelegate() {
  return ChromeBrowsingDataRemoverDelegateFactory::GetForProfile(this);
}

bool Profile::IsOffTheRecord() {
  return original_ != nullptr;
}

Profile* Profile::GetOriginalProfile() {
  return original_ ? original_ : this;
}

Profile* Profile::GetPrimaryOTRProfile(bool create_if_needed) {
  return GetOffTheRecordProfile(OTRProfileID::PrimaryID(), create_if_needed);
}

// A child hands the request to its original, so all ids of a family live in one map. Asking an
// incognito profile for another id therefore gives a sibling, not a child of the incognito
// profile.
Profile* Profile::GetOffTheRecordProfile(const OTRProfileID& id,
                                         bool create_if_needed) {
  if (original_) {
    return original_->GetOffTheRecordProfile(id, create_if_needed);
  }
  if (auto it = otr_profiles_.find(id); it != otr_profiles_.end()) {
    return it->second.get();
  }
  if (!create_if_needed) {
    return nullptr;
  }
  // The profile enters the map before its services are built, so a service that asks for the same
  // id while it is being constructed finds this profile instead of making a second one.
  Profile* otr = (otr_profiles_[id] = CreateOffTheRecordProfile(id)).get();
  BrowserContextDependencyManager::GetInstance()->CreateBrowserContextServices(
      otr);
  return otr;
}

std::unique_ptr<Profile> Profile::CreateOffTheRecordProfile(
    const OTRProfileID& id) {
  // Plain new is needed because the constructor is protected and std::make_unique could not reach
  // it.
  return std::unique_ptr<Profile>(new Profile(this, id));
}

bool Profile::HasPrimaryOTRProfile() const {
  const Profile* original = original_ ? original_ : this;
  return original->otr_profiles_.contains(OTRProfileID::PrimaryID());
}

// Sorted by id, the map's order. Called on a child, the list covers its siblings and the child
// itself. The pointers stay owned by the original and dangle once their profile is destroyed.
std::vector<Profile*> Profile::GetAllOffTheRecordProfiles() {
  std::vector<Profile*> result;
  for (auto& [id, profile] : GetOriginalProfile()->otr_profiles_) {
    result.push_back(profile.get());
  }
  return result;
}

// Must be called on the original itself; a child, or a profile of another family, fails the CHECK.
// The erase deletes the object, so the caller's pointer is invalid afterwards.
void Profile::DestroyOffTheRecordProfile(Profile* otr_profile) {
  CHECK(otr_profile->original_ == this);
  otr_profiles_.erase(*otr_profile->otr_id_);
}

const Profile::OTRProfileID& Profile::GetOTRProfileID() const {
  CHECK(otr_id_);
  return *otr_id_;
}

bool Profile::IsRegularProfile() const {
  return type_ == profile_metrics::BrowserProfileType::kRegular;
}

bool Profile::IsIncognitoProfile() const {
  return type_ == profile_metrics::BrowserProfileType::kIncognito;
}

bool Profile::IsPrimaryOTRProfile() const {
  return otr_id_ && otr_id_->IsPrimary();
}

bool Profile::IsGuestSession() const {
  return type_ == profile_metrics::BrowserProfileType::kGuest;
}

// An unregistered preference has no entry to find, so the answer is then false, as it is for a
// value that is not a string.
bool Profile::IsChild() const {
  const PrefService::Preference* supervised_id =
      prefs_ ? prefs_->FindPreference(prefs::kSupervisedUserId) : nullptr;
  return supervised_id && supervised_id->GetValue()->is_string() &&
         supervised_id->GetValue()->GetString() == "ChildAccountSUID";
}

bool Profile::IsSystemProfile() const {
  return type_ == profile_metrics::BrowserProfileType::kSystem;
}

bool Profile::IsNewProfile() const {
  // A child's own flag is fixed at false, so the original's answer is used.
  return original_ ? original_->IsNewProfile() : is_new_profile_;
}

ExitType Profile::GetLastSessionExitType() {
  if (original_) {
    return original_->GetLastSessionExitType();
  }
  // The cache has to be filled before SetExitType() first writes, because that write replaces the
  // previous session's value. Any string other than the two named ones, including an unknown one,
  // reads as kClean.
  if (!last_exit_type_read_) {
    last_exit_type_read_ = true;
    const std::string& stored = prefs_->GetString(prefs::kSessionExitType);
    last_exit_type_ = stored == kExitTypeCrashed ? ExitType::kCrashed
                      : stored == kExitTypeForcedShutdown
                          ? ExitType::kForcedShutdown
                          : ExitType::kClean;
  }
  return last_exit_type_;
}

void Profile::SetExitType(ExitType type) {
  // One session mark is kept per family, so a call on a child changes nothing.
  if (original_) {
    return;
  }
  GetLastSessionExitType();  // Keep the previous session's before writing.
  prefs_->SetString(prefs::kSessionExitType,
                    type == ExitType::kCrashed          ? kExitTypeCrashed
                    : type == ExitType::kForcedShutdown ? kExitTypeForcedShutdown
                                                        : kExitTypeNormal);
}

// The flag is set before the hook runs, so a call back into this method from the hook returns the
// initial false instead of recursing. Example: after a clean exit with a start-up choice of 2,
// platform_answer is true; with a choice of 1 it is false, and after a crash it is true for
// either.
bool Profile::ShouldRestoreOldSessionCookies() {
  if (!session_cookies_decided_) {
    session_cookies_decided_ = true;
    const int startup = GetPrefs()->GetInteger(prefs::kRestoreOnStartup);
    const bool platform_answer =
        GetLastSessionExitType() == ExitType::kCrashed ||
        startup == kRestoreLastSession ||
        startup == kRestoreLastSessionAndUrls;
    restore_session_cookies_ =
        g_session_cookies_hook ? g_session_cookies_hook(this, platform_answer)
                               : platform_answer;
  }
  return restore_session_cookies_;
}
