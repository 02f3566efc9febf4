// A data type's sync metadata as loaded: every entity's metadata by storage
// key and the type's state.
// Threading: plain value.

#ifndef STANDIN_COMPONENTS_SYNC_MODEL_METADATA_BATCH_H_
#define STANDIN_COMPONENTS_SYNC_MODEL_METADATA_BATCH_H_

#include <map>
#include <string>

#include "components/sync/protocol/sync.pb.h"

namespace syncer {

struct MetadataBatch {
  std::map<std::string, sync_pb::EntityMetadata> entity_metadata;
  sync_pb::DataTypeState data_type_state;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_MODEL_METADATA_BATCH_H_
