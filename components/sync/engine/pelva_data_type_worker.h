// The chain's data-type worker: after more than six consecutive commit
// answers that refused an entry as a conflict or a transient error, it
// clears the type's progress token, so that the type downloads afresh, and
// then leaves the token alone for 30 minutes. The registry makes one for
// every connected type once InstallPelvaSyncEngineHooks() ran.
//
//   auto worker = std::make_unique<PelvaDataTypeWorker>(type, state,
//                                                       std::move(proxy), nudge);
//
// Threading: the sync sequence.

#ifndef COMPONENTS_SYNC_ENGINE_PELVA_DATA_TYPE_WORKER_H_
#define COMPONENTS_SYNC_ENGINE_PELVA_DATA_TYPE_WORKER_H_

#include <stddef.h>

#include <memory>

#include "base/feature_list.h"
#include "base/time/time.h"
#include "components/sync/engine/data_type_worker.h"

namespace syncer {

BASE_DECLARE_FEATURE(kResetProgressMarkerOnCommitFailures);

inline constexpr char kPelvaProgressTokenEverResetHistogram[] =
    "Pelva.Sync.ProgressTokenEverReset";

class PelvaDataTypeWorker : public DataTypeWorker {
 public:
  // More refused commits in a row than this reset the token.
  static constexpr size_t kMaxFailedCommits = 6;
  static constexpr base::TimeDelta kQuietPeriod = base::Minutes(30);

  PelvaDataTypeWorker(DataType type,
                      const sync_pb::DataTypeState& initial_state,
                      std::unique_ptr<DataTypeProcessor> processor,
                      base::RepeatingClosure nudge);
  ~PelvaDataTypeWorker() override;

  // The registry's factory of workers.
  static std::unique_ptr<DataTypeWorker> Create(
      DataType type,
      const sync_pb::DataTypeState& initial_state,
      std::unique_ptr<DataTypeProcessor> processor,
      base::RepeatingClosure nudge);

  // DataTypeWorker:
  void OnCommitResponse(CommitResponseDataList committed,
                        FailedCommitResponseDataList failed) override;

  size_t failed_commit_count_for_testing() const {
    return failed_commit_count_;
  }

 private:
  size_t failed_commit_count_ = 0;
  base::Time last_reset_time_;
};

}  // namespace syncer

#endif  // COMPONENTS_SYNC_ENGINE_PELVA_DATA_TYPE_WORKER_H_
