// Told after each ephemeral-area clean-up of the service it observes.
//
// Threading: the UI thread.
#ifndef COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_OBSERVER_H_
#define COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_OBSERVER_H_

#include "base/observer_list_types.h"
#include "components/ephemeral_storage/ephemeral_storage_types.h"

namespace ephemeral_storage {

class EphemeralStorageServiceObserver : public base::CheckedObserver {
 public:
  virtual void OnCleanupTLDEphemeralArea(const TLDEphemeralAreaKey& key) = 0;
};

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_OBSERVER_H_
