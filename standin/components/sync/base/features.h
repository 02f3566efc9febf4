// The platform's features of sync and its promos.
//
//   base::FeatureList::IsEnabled(syncer::kReplaceSyncPromosWithSignInPromos)
//
// Constants.

#ifndef STANDIN_COMPONENTS_SYNC_BASE_FEATURES_H_
#define STANDIN_COMPONENTS_SYNC_BASE_FEATURES_H_

#include "base/feature_list.h"

namespace syncer {

// Sign-in promos in place of sync promos: a menu of synced data then lists
// it only while its type syncs. Off by default.
BASE_DECLARE_FEATURE(kReplaceSyncPromosWithSignInPromos);

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_BASE_FEATURES_H_
