// The record of a sync server's answer as the engine reads it: what kind of
// error (SYNC_SUCCESS when none), the server's text and what the client must
// do.
// Threading: plain values.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_PROTOCOL_ERROR_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_PROTOCOL_ERROR_H_

#include <string>

#include "components/sync/base/data_type.h"

namespace syncer {

enum SyncProtocolErrorType {
  SYNC_SUCCESS = 0,
  NOT_MY_BIRTHDAY = 1,
  THROTTLED = 2,
  CLEAR_PENDING = 3,
  TRANSIENT_ERROR = 4,
  MIGRATION_DONE = 5,
  DISABLED_BY_ADMIN = 6,
  PARTIAL_FAILURE = 7,
  CLIENT_DATA_OBSOLETE = 8,
  ENCRYPTION_OBSOLETE = 9,
  UNKNOWN_ERROR = 10,
};

enum ClientAction {
  UPGRADE_CLIENT = 0,
  DISABLE_SYNC_ON_CLIENT = 1,
  STOP_SYNC_FOR_DISABLED_ACCOUNT = 2,
  RESET_LOCAL_SYNC_DATA = 3,
  UNKNOWN_ACTION = 4,
};

struct SyncProtocolError {
  SyncProtocolErrorType error_type = UNKNOWN_ERROR;
  std::string error_description;
  ClientAction action = UNKNOWN_ACTION;
  DataTypeSet error_data_types;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_PROTOCOL_ERROR_H_
