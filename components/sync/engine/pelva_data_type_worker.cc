/*
 * Lets the platform's worker handle each commit answer first, then decides whether a streak of
 * refusals calls for clearing the progress token. The decision rests on a count of refused answers
 * and the time of the last reset, and the order of the checks determines which answers may change
 * the count.
 */
#include "components/sync/engine/pelva_data_type_worker.h"

#include <algorithm>
#include <utility>

#include "base/logging.h"
#include "base/metrics/histogram_functions.h"

namespace syncer {

BASE_FEATURE(kResetProgressMarkerOnCommitFailures,
             "ResetProgressMarkerOnCommitFailures",
             base::FEATURE_ENABLED_BY_DEFAULT);

namespace {

bool IsConflictOrTransient(const FailedCommitResponseData& response) {
  return response.response_type == sync_pb::CommitResponse::CONFLICT ||
         response.response_type == sync_pb::CommitResponse::TRANSIENT_ERROR;
}

}  // namespace

PelvaDataTypeWorker::PelvaDataTypeWorker(
    DataType type,
    const sync_pb::DataTypeState& initial_state,
    std::unique_ptr<DataTypeProcessor> processor,
    base::RepeatingClosure nudge)
    : DataTypeWorker(type, initial_state, std::move(processor),
                     std::move(nudge)) {}

PelvaDataTypeWorker::~PelvaDataTypeWorker() = default;

// static
std::unique_ptr<DataTypeWorker> PelvaDataTypeWorker::Create(
    DataType type,
    const sync_pb::DataTypeState& initial_state,
    std::unique_ptr<DataTypeProcessor> processor,
    base::RepeatingClosure nudge) {
  return std::make_unique<PelvaDataTypeWorker>(
      type, initial_state, std::move(processor), std::move(nudge));
}

void PelvaDataTypeWorker::OnCommitResponse(
    CommitResponseDataList committed,
    FailedCommitResponseDataList failed) {
  // Read before the base call, which takes `failed` by move.
  const bool refused = std::ranges::any_of(failed, &IsConflictOrTransient);
  DataTypeWorker::OnCommitResponse(std::move(committed), std::move(failed));
  if (!base::FeatureList::IsEnabled(kResetProgressMarkerOnCommitFailures)) {
    return;
  }
  const base::Time now = base::Time::Now();
  // Checked before the count is touched, so answers in the quiet period neither extend nor end a
  // streak. Each one, even a successful one, records sample 1.
  if (!last_reset_time_.is_null() && now - last_reset_time_ < kQuietPeriod) {
    base::UmaHistogramExactLinear(kPelvaProgressTokenEverResetHistogram, 1, 1);
    return;
  }
  if (!refused) {
    failed_commit_count_ = 0;
    return;
  }
  // Six refusals leave the count at 6 and return here; the seventh makes it 7 and resets. The
  // count is not zeroed by a reset, so one more refusal after the quiet period resets again.
  if (++failed_commit_count_ <= kMaxFailedCommits) {
    return;
  }
  VLOG(1) << "Reset progress marker for type " << DataTypeToDebugString(type());
  base::UmaHistogramExactLinear(kPelvaProgressTokenEverResetHistogram, 0, 1);
  last_reset_time_ = now;
  mutable_data_type_state()->mutable_progress_marker()->clear_token();
}

}  // namespace syncer
