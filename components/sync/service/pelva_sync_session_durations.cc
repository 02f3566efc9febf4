/*
 * Checks the recorder's pref service and does nothing more, so a null one crashes at construction.
 */
#include "components/sync/service/pelva_sync_session_durations.h"

#include "base/check.h"
#include "components/sync/service/sync_session_durations_metrics_recorder.h"

namespace syncer {

void KeepSessionDurationsIdle(SyncSessionDurationsMetricsRecorder* recorder) {
  CHECK(recorder->prefs());
}

}  // namespace syncer
