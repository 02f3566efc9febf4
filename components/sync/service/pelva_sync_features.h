// The sync chain's feature: off, the browser starts with "disable-sync" and
// no profile gets a sync service.
//
//   syncer::ApplyPelvaSyncFeature(base::CommandLine::ForCurrentProcess());
//
// Threading: the UI thread, once before the first profile is created.

#ifndef COMPONENTS_SYNC_SERVICE_PELVA_SYNC_FEATURES_H_
#define COMPONENTS_SYNC_SERVICE_PELVA_SYNC_FEATURES_H_

#include "base/feature_list.h"

namespace base {
class CommandLine;
}

namespace syncer {

BASE_DECLARE_FEATURE(kPelvaSync);

// Enabled: a "disable-sync" given by the user is removed; disabled: it is
// added.
void ApplyPelvaSyncFeature(base::CommandLine* command_line);

}  // namespace syncer

#endif  // COMPONENTS_SYNC_SERVICE_PELVA_SYNC_FEATURES_H_
