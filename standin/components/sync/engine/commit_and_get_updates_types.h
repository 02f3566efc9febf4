// What a data type's worker and its processor hand each other: entities to
// commit, the server's answers to a commit, and downloaded updates.
// Threading: plain values, copied across sequences.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_COMMIT_AND_GET_UPDATES_TYPES_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_COMMIT_AND_GET_UPDATES_TYPES_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "components/sync/protocol/sync.pb.h"

namespace syncer {

struct CommitRequestData {
  // Carries the client tag hash, the base version and the specifics (none
  // for a deletion).
  sync_pb::SyncEntity entity;
  // The processor's count of local changes of this entity.
  int64_t sequence_number = 0;
};

struct CommitResponseData {
  std::string client_tag_hash;
  std::string id;
  int64_t response_version = 0;
  int64_t sequence_number = 0;
};

struct FailedCommitResponseData {
  std::string client_tag_hash;
  sync_pb::CommitResponse::ResponseType response_type =
      sync_pb::CommitResponse::TRANSIENT_ERROR;
};

using CommitRequestDataList = std::vector<CommitRequestData>;
using CommitResponseDataList = std::vector<CommitResponseData>;
using FailedCommitResponseDataList = std::vector<FailedCommitResponseData>;
using UpdateResponseDataList = std::vector<sync_pb::SyncEntity>;

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_COMMIT_AND_GET_UPDATES_TYPES_H_
