// The user's side of sync: whether the first set-up is done (the profile
// preference "sync.has_setup_completed"), which types are selected
// ("sync.keep_everything_synced" and the chosen set), and the decryption
// passphrase the engine may ask for.
//
//   settings->SetSelectedTypes(/*sync_everything=*/false, {kBookmarks});
//
// The passphrase is a secret: never logged.
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_USER_SETTINGS_H_
#define STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_USER_SETTINGS_H_

#include <string>

#include "base/functional/callback.h"
#include "components/sync/base/user_selectable_type.h"

class PrefRegistrySimple;
class PrefService;

namespace syncer {

inline constexpr char kSyncInitialSyncFeatureSetupComplete[] =
    "sync.has_setup_completed";
inline constexpr char kSyncKeepEverythingSynced[] =
    "sync.keep_everything_synced";
// This client's id in the account, made when the engine first starts.
inline constexpr char kSyncCacheGuid[] = "sync.cache_guid";
// Set (managed) by the policy that disables sync; never by the user.
inline constexpr char kSyncManaged[] = "sync.managed";

class SyncUserSettings {
 public:
  // `prefs` outlives the settings; `on_selected_types_changed` runs after
  // every change of the selection.
  SyncUserSettings(PrefService* prefs,
                   base::RepeatingClosure on_selected_types_changed);
  SyncUserSettings(const SyncUserSettings&) = delete;
  SyncUserSettings& operator=(const SyncUserSettings&) = delete;
  ~SyncUserSettings();

  static void RegisterProfilePrefs(PrefRegistrySimple* registry);

  bool IsInitialSyncFeatureSetupComplete() const;
  void SetInitialSyncFeatureSetupComplete();

  bool IsSyncEverythingEnabled() const;
  UserSelectableTypeSet GetSelectedTypes() const;
  void SetSelectedTypes(bool sync_everything, UserSelectableTypeSet types);

  bool IsPassphraseRequiredForPreferredDataTypes() const {
    return passphrase_required_;
  }
  // True when a passphrase was wanted; it then is no longer.
  bool SetDecryptionPassphrase(const std::string& passphrase);
  // Set by the engine's host when the server's data is encrypted.
  void set_passphrase_required(bool required) {
    passphrase_required_ = required;
  }

  // Back to a service never set up.
  void Clear();

 private:
  PrefService* const prefs_;
  const base::RepeatingClosure on_selected_types_changed_;
  UserSelectableTypeSet selected_types_;
  bool passphrase_required_ = false;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_USER_SETTINGS_H_
