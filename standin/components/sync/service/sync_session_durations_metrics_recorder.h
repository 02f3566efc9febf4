// Counts the browser's sync and sign-in sessions from the sync service's and
// the identity manager's notifications. Its construction ends in a step the
// embedder may replace; the platform's starts both observations and looks at
// the state it finds.
//
//   SyncSessionDurationsMetricsRecorder recorder(sync, identity, prefs);
//   recorder.IsObservingSync();  // with the platform's step: true
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SESSION_DURATIONS_METRICS_RECORDER_H_
#define STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SESSION_DURATIONS_METRICS_RECORDER_H_

#include "base/memory/raw_ptr.h"
#include "base/scoped_observation.h"
#include "components/signin/public/identity_manager/identity_manager.h"
#include "components/sync/service/sync_service_impl.h"
#include "components/sync/service/sync_service_observer.h"

class PrefService;

namespace syncer {

// The history-sync part: which sync service it reports for and where it
// keeps its state.
class HistorySyncSessionDurationsMetricsRecorder {
 public:
  HistorySyncSessionDurationsMetricsRecorder(SyncServiceImpl* sync_service,
                                             PrefService* prefs)
      : sync_service_(sync_service), prefs_(prefs) {}

 private:
  raw_ptr<SyncServiceImpl> sync_service_;
  raw_ptr<PrefService> prefs_;
};

class SyncSessionDurationsMetricsRecorder
    : public SyncServiceObserver,
      public signin::IdentityManager::Observer {
 public:
  // Runs last in the constructor.
  using ConstructionStep = void (*)(SyncSessionDurationsMetricsRecorder*);
  // Null restores the platform's step.
  static void SetEmbedderConstructionStep(ConstructionStep step);

  // All three outlive the recorder; `prefs` is never null.
  SyncSessionDurationsMetricsRecorder(SyncServiceImpl* sync_service,
                                      signin::IdentityManager* identity_manager,
                                      PrefService* prefs);
  SyncSessionDurationsMetricsRecorder(
      const SyncSessionDurationsMetricsRecorder&) = delete;
  SyncSessionDurationsMetricsRecorder& operator=(
      const SyncSessionDurationsMetricsRecorder&) = delete;
  ~SyncSessionDurationsMetricsRecorder() override;

  // The platform's step: both observations, then the state as found.
  void StartObservingAndEvaluate();

  bool IsObservingSync() const { return sync_observation_.IsObserving(); }
  bool IsObservingIdentity() const {
    return identity_observation_.IsObserving();
  }
  PrefService* prefs() const { return prefs_; }
  // Sessions seen so far: a state evaluation or a notification each.
  int sessions_evaluated() const { return sessions_evaluated_; }

  // SyncServiceObserver:
  void OnStateChanged(SyncServiceImpl* sync) override;
  // signin::IdentityManager::Observer:
  void OnPrimaryAccountChanged() override;

 private:
  raw_ptr<SyncServiceImpl> sync_service_;
  raw_ptr<signin::IdentityManager> identity_manager_;
  raw_ptr<PrefService> prefs_;
  HistorySyncSessionDurationsMetricsRecorder history_sync_recorder_;
  base::ScopedObservation<SyncServiceImpl, SyncServiceObserver>
      sync_observation_{this};
  base::ScopedObservation<signin::IdentityManager,
                          signin::IdentityManager::Observer>
      identity_observation_{this};
  int sessions_evaluated_ = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SESSION_DURATIONS_METRICS_RECORDER_H_
