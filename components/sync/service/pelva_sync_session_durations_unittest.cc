// The platform's recorder observes the sync service and the identity
// manager; with the chain's construction step it observes neither.

#include "components/sync/service/pelva_sync_session_durations.h"

#include <gtest/gtest.h>

#include "components/prefs/testing_pref_service.h"
#include "components/signin/public/identity_manager/identity_manager.h"
#include "components/sync/service/sync_service_impl.h"
#include "components/sync/service/sync_session_durations_metrics_recorder.h"
#include "components/sync/service/sync_user_settings.h"

namespace syncer {
namespace {

// Both rows use the same services, so the step is the single difference. The null row shows that
// the recorder would otherwise observe, which gives the second row's zero its meaning.
TEST(PelvaSyncSessionDurationsTest, ChainStepNeverObserves) {
  struct Case {
    SyncSessionDurationsMetricsRecorder::ConstructionStep step;
    bool observes;
  };
  for (const Case& c : {Case{nullptr, true},
                        Case{&KeepSessionDurationsIdle, false}}) {
    SCOPED_TRACE(c.observes);
    TestingPrefServiceSimple prefs;
    SyncUserSettings::RegisterProfilePrefs(prefs.registry());
    signin::IdentityManager identity_manager;
    SyncServiceImpl::InitParams params;
    params.prefs = &prefs;
    params.identity_manager = &identity_manager;
    SyncServiceImpl sync(std::move(params));

    // The step is shared by the whole process and takes effect during construction, so it is set
    // just before the recorder is built.
    SyncSessionDurationsMetricsRecorder::SetEmbedderConstructionStep(c.step);
    SyncSessionDurationsMetricsRecorder recorder(&sync, &identity_manager,
                                                 &prefs);
    // Cleared before the expectations, so that later rows and tests start without it.
    SyncSessionDurationsMetricsRecorder::SetEmbedderConstructionStep(nullptr);
    EXPECT_EQ(recorder.IsObservingSync(), c.observes);
    EXPECT_EQ(recorder.IsObservingIdentity(), c.observes);

    // A state change reaches the recorder only while it observes.
    sync.NotifyObservers();
    EXPECT_EQ(recorder.sessions_evaluated(), c.observes ? 2 : 0);
  }
}

TEST(PelvaSyncSessionDurationsDeathTest, ChainStepRequiresTheThirdService) {
  SyncSessionDurationsMetricsRecorder::SetEmbedderConstructionStep(
      &KeepSessionDurationsIdle);
  // The constructor runs in the death test's child process, where the null third argument fails
  // the step's CHECK.
  EXPECT_DEATH(SyncSessionDurationsMetricsRecorder(nullptr, nullptr, nullptr),
               "");
  // The parent process survives and still holds the step.
  SyncSessionDurationsMetricsRecorder::SetEmbedderConstructionStep(nullptr);
}

}  // namespace
}  // namespace syncer
