#ifndef COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_PREF_NAMES_H_
#define COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_PREF_NAMES_H_

namespace ephemeral_storage {

// The sites ("https://" + domain + "/") whose forgotten first-party storage
// awaits a clean-up that has not been confirmed.
inline constexpr char kFirstPartyStorageOriginsToCleanup[] =
    "ephemeral_storage.first_party_storage_origins_to_cleanup";

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_PREF_NAMES_H_
