/*
 * Counts a session when the standard step runs and another for each sync state or primary account
 * notification. The constructor stores its pointers, then hands over to a replaceable step held in
 * a process-wide variable, so a step affects only recorders built after it is set.
 */
#include "components/sync/service/sync_session_durations_metrics_recorder.h"

namespace syncer {

namespace {
SyncSessionDurationsMetricsRecorder::ConstructionStep g_construction_step =
    nullptr;
}  // namespace

// static
void SyncSessionDurationsMetricsRecorder::SetEmbedderConstructionStep(
    ConstructionStep step) {
  g_construction_step = step;
}

SyncSessionDurationsMetricsRecorder::SyncSessionDurationsMetricsRecorder(
    SyncServiceImpl* sync_service,
    signin::IdentityManager* identity_manager,
    PrefService* prefs)
    : sync_service_(sync_service),
      identity_manager_(identity_manager),
      prefs_(prefs),
      history_sync_recorder_(sync_service, prefs) {
  if (g_construction_step) {
    g_construction_step(this);
  } else {
    StartObservingAndEvaluate();
  }
}

SyncSessionDurationsMetricsRecorder::~SyncSessionDurationsMetricsRecorder() =
    default;

void SyncSessionDurationsMetricsRecorder::StartObservingAndEvaluate() {
  // A null service or manager is skipped, yet the evaluation still counts: with both null the
  // count goes from 0 to 1.
  if (sync_service_) {
    sync_observation_.Observe(sync_service_);
  }
  if (identity_manager_) {
    identity_observation_.Observe(identity_manager_);
  }
  ++sessions_evaluated_;
}

void SyncSessionDurationsMetricsRecorder::OnStateChanged(SyncServiceImpl*) {
  ++sessions_evaluated_;
}

void SyncSessionDurationsMetricsRecorder::OnPrimaryAccountChanged() {
  ++sessions_evaluated_;
}

}  // namespace syncer
