/*
 * Feeds a worker scripted commit answers and watches three results: whether the token is still
 * there, the streak count, and the histogram, where bucket 0 counts resets and bucket 1 answers
 * during the quiet period. The clock is mocked and moves only when a test forwards it, so a string
 * of answers happens at a single instant. The last test goes through the registry instead, to see
 * which worker class it creates.
 */
#include "components/sync/engine/pelva_data_type_worker.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/functional/callback_helpers.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "components/sync/engine/data_type_registry.h"
#include "components/sync/engine/pelva_sync_server_commands.h"
#include "components/sync/test/fake_data_type_processor.h"

namespace syncer {
namespace {

// The worker starts with a token, since a reset can only be seen as its disappearance.
class PelvaDataTypeWorkerTest : public testing::Test {
 protected:
  PelvaDataTypeWorkerTest() {
    sync_pb::DataTypeState state;
    state.mutable_progress_marker()->set_token("token");
    worker_ = std::make_unique<PelvaDataTypeWorker>(
        DEVICE_INFO, state, std::make_unique<FakeDataTypeProcessor>(), base::DoNothing());
  }

  // One commit answer per letter: c conflict, t transient error, o over
  // quota, n no failed entry.
  void Answer(const std::string& steps) {
    // Each letter is one whole commit answer. 'n' has no case in the switch and leaves the list
    // empty, which the worker takes as not refused.
    for (char step : steps) {
      FailedCommitResponseDataList failed;
      switch (step) {
        case 'c':
          failed.push_back({"tag", sync_pb::CommitResponse::CONFLICT});
          break;
        case 't':
          failed.push_back({"tag", sync_pb::CommitResponse::TRANSIENT_ERROR});
          break;
        case 'o':
          failed.push_back({"tag", sync_pb::CommitResponse::OVER_QUOTA});
          break;
      }
      worker_->OnCommitResponse({}, std::move(failed));
    }
  }

  bool HasToken() const {
    return !worker_->data_type_state().progress_marker().token().empty();
  }

  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  base::HistogramTester histograms_;
  std::unique_ptr<PelvaDataTypeWorker> worker_;
};

// Conflicts and transient errors count alike, so "ctctctc" reaches 7 and resets. Anything else
// ends the streak: in "ccccccncccccc" the n takes 6 back to 0 and six more refusals only reach 6
// again, and in "ccccccoc" the over-quota answer zeroes the count before the last c makes it 1.
TEST_F(PelvaDataTypeWorkerTest, RefusedCommitStreaks) {
  const struct {
    const char* steps;
    bool expected_reset;
    size_t expected_count;
  } kCases[] = {
      {"cccccc", false, 6},
      {"ctctctc", true, 7},
      // The eighth falls in the quiet period after the reset.
      {"tttttttt", true, 7},
      {"ccccccncccccc", false, 6},
      {"ccccccoc", false, 1},
      {"ccccccn", false, 0},
      {"o", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.steps);
    // Counts only samples recorded from here on; the fixture's tester would add up all the cases.
    base::HistogramTester histograms;
    sync_pb::DataTypeState state;
    state.mutable_progress_marker()->set_token("token");
    // A new worker for each case, because the count and the reset time would otherwise carry over.
    worker_ = std::make_unique<PelvaDataTypeWorker>(
        DEVICE_INFO, state, std::make_unique<FakeDataTypeProcessor>(), base::DoNothing());
    Answer(c.steps);
    EXPECT_EQ(HasToken(), !c.expected_reset);
    EXPECT_EQ(worker_->failed_commit_count_for_testing(), c.expected_count);
    histograms.ExpectBucketCount(kPelvaProgressTokenEverResetHistogram, 0,
                                 c.expected_reset ? 1 : 0);
  }
}

TEST_F(PelvaDataTypeWorkerTest, QuietPeriodAfterAReset) {
  Answer("ccccccc");
  ASSERT_FALSE(HasToken());
  sync_pb::DataTypeProgressMarker marker;
  marker.set_token("fresh");
  // Stands for the download that follows a reset and brings a new token, so that a second reset
  // can be seen.
  worker_->ProcessGetUpdatesResponse(marker, {});

  // Within the quiet period nothing changes, whatever the answer.
  task_environment_.FastForwardBy(PelvaDataTypeWorker::kQuietPeriod -
                                  base::Seconds(1));
  Answer("cn");
  EXPECT_TRUE(HasToken());
  EXPECT_EQ(worker_->failed_commit_count_for_testing(), 7u);
  histograms_.ExpectBucketCount(kPelvaProgressTokenEverResetHistogram, 1, 2);

  // The count still stands, so the first refused commit after it resets.
  task_environment_.FastForwardBy(base::Seconds(1));
  // Exactly 30 minutes have now passed, which is no longer less than the quiet period. The count
  // goes from 7 to 8, still above 6, and the token is cleared.
  Answer("t");
  EXPECT_FALSE(HasToken());
  histograms_.ExpectBucketCount(kPelvaProgressTokenEverResetHistogram, 0, 2);
}

TEST_F(PelvaDataTypeWorkerTest, FeatureOffNeverResets) {
  // Takes effect although the worker already exists, because the feature is read on every answer.
  // Ten refusals would otherwise reset at the seventh.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(kResetProgressMarkerOnCommitFailures);
  Answer("cccccccccc");
  EXPECT_TRUE(HasToken());
  histograms_.ExpectTotalCount(kPelvaProgressTokenEverResetHistogram, 0);
}

TEST_F(PelvaDataTypeWorkerTest, RegistryMakesTheChainsWorkerOnceInstalled) {
  // Has to come before the type connects, since that is when the registry creates the worker.
  InstallPelvaSyncEngineHooks();
  DataTypeRegistry registry{base::DoNothing()};
  auto activation = std::make_unique<DataTypeActivationResponse>();
  activation->type_processor = std::make_unique<FakeDataTypeProcessor>();
  registry.ConnectDataType(DEVICE_INFO, std::move(activation));
  EXPECT_NE(dynamic_cast<PelvaDataTypeWorker*>(registry.GetWorker(DEVICE_INFO)),
            nullptr);
}

}  // namespace
}  // namespace syncer
