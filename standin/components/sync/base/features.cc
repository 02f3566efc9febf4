/*
 * Defines the sync promo feature, which is off unless something overrides its default.
 */
#include "components/sync/base/features.h"

namespace syncer {

BASE_FEATURE(kReplaceSyncPromosWithSignInPromos,
             "ReplaceSyncPromosWithSignInPromos",
             base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace syncer
