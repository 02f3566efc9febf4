/*
 * Keeps the user's sync choices partly in profile preferences and partly in memory. The set-up and
 * sync-everything flags are read from the preferences on each call, while the chosen types and the
 * passphrase flag live in this object. The preferences must be registered before the settings are
 * used.
 */
#include "components/sync/service/sync_user_settings.h"

#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace syncer {

SyncUserSettings::SyncUserSettings(
    PrefService* prefs,
    base::RepeatingClosure on_selected_types_changed)
    : prefs_(prefs),
      on_selected_types_changed_(std::move(on_selected_types_changed)) {}

SyncUserSettings::~SyncUserSettings() = default;

// static
void SyncUserSettings::RegisterProfilePrefs(PrefRegistrySimple* registry) {
  registry->RegisterBooleanPref(kSyncInitialSyncFeatureSetupComplete, false);
  registry->RegisterBooleanPref(kSyncKeepEverythingSynced, true);
  registry->RegisterStringPref(kSyncCacheGuid, std::string());
  registry->RegisterBooleanPref(kSyncManaged, false);
}

bool SyncUserSettings::IsInitialSyncFeatureSetupComplete() const {
  return prefs_->GetBoolean(kSyncInitialSyncFeatureSetupComplete);
}

void SyncUserSettings::SetInitialSyncFeatureSetupComplete() {
  prefs_->SetBoolean(kSyncInitialSyncFeatureSetupComplete, true);
}

bool SyncUserSettings::IsSyncEverythingEnabled() const {
  return prefs_->GetBoolean(kSyncKeepEverythingSynced);
}

UserSelectableTypeSet SyncUserSettings::GetSelectedTypes() const {
  // The chosen set counts only while the sync-everything flag is false; that flag defaults to
  // true, so a fresh profile reports all types.
  return IsSyncEverythingEnabled() ? UserSelectableTypeSet::All()
                                   : selected_types_;
}

void SyncUserSettings::SetSelectedTypes(bool sync_everything,
                                        UserSelectableTypeSet types) {
  prefs_->SetBoolean(kSyncKeepEverythingSynced, sync_everything);
  selected_types_ = types;
  // Runs last, so a callback that calls GetSelectedTypes sees both new values. It runs even when
  // the selection is the same as before.
  if (on_selected_types_changed_) {
    on_selected_types_changed_.Run();
  }
}

bool SyncUserSettings::SetDecryptionPassphrase(const std::string& passphrase) {
  if (!passphrase_required_ || passphrase.empty()) {
    return false;
  }
  passphrase_required_ = false;
  return true;
}

void SyncUserSettings::Clear() {
  prefs_->ClearPref(kSyncInitialSyncFeatureSetupComplete);
  // Removes the user's value, so the registered default of true applies again. The selection
  // callback does not run here.
  prefs_->ClearPref(kSyncKeepEverythingSynced);
  selected_types_ = {};
  passphrase_required_ = false;
}

}  // namespace syncer
