// The chain keeps no sync or sign-in session durations: the recorder is
// built as the platform builds it but never starts observing.
//
//   SyncSessionDurationsMetricsRecorder::SetEmbedderConstructionStep(
//       &syncer::KeepSessionDurationsIdle);
//
// Threading: the UI thread.

#ifndef COMPONENTS_SYNC_SERVICE_PELVA_SYNC_SESSION_DURATIONS_H_
#define COMPONENTS_SYNC_SERVICE_PELVA_SYNC_SESSION_DURATIONS_H_

namespace syncer {

class SyncSessionDurationsMetricsRecorder;

// CHECKs that the recorder was given its third service.
void KeepSessionDurationsIdle(SyncSessionDurationsMetricsRecorder* recorder);

}  // namespace syncer

#endif  // COMPONENTS_SYNC_SERVICE_PELVA_SYNC_SESSION_DURATIONS_H_
