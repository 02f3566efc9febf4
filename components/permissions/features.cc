/*
 * Defines the feature flags that the header declares, giving each its name string and default
 * state.
 */
#include "components/permissions/features.h"

namespace permissions::features {

BASE_FEATURE(kPermissionLifetime,
             "PermissionLifetime",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaWebBluetoothAPI,
             "PelvaWebBluetoothAPI",
             base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace permissions::features
