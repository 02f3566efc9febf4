// Features of the system's permission changes.

#ifndef COMPONENTS_PERMISSIONS_FEATURES_H_
#define COMPONENTS_PERMISSIONS_FEATURES_H_

#include "base/feature_list.h"

namespace permissions::features {

// Permissions can be granted or denied for a while (on by default).
BASE_DECLARE_FEATURE(kPermissionLifetime);
// Pages may use Web Bluetooth (off by default).
BASE_DECLARE_FEATURE(kPelvaWebBluetoothAPI);

}  // namespace permissions::features

#endif  // COMPONENTS_PERMISSIONS_FEATURES_H_
