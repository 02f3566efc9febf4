/*
 * Makes the presence of one command-line switch follow the state of one feature, editing the given
 * command line in place.
 */
#include "components/sync/service/pelva_sync_features.h"

#include "base/command_line.h"
#include "components/sync/base/command_line_switches.h"

namespace syncer {

BASE_FEATURE(kPelvaSync, "PelvaSync", base::FEATURE_ENABLED_BY_DEFAULT);

void ApplyPelvaSyncFeature(base::CommandLine* command_line) {
  if (base::FeatureList::IsEnabled(kPelvaSync)) {
    command_line->RemoveSwitch(kDisableSync);
    return;
  }
  // Keeps a switch given by the user from being appended twice.
  if (!command_line->HasSwitch(kDisableSync)) {
    command_line->AppendSwitch(kDisableSync);
  }
}

}  // namespace syncer
