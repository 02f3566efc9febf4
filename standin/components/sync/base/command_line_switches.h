#ifndef STANDIN_COMPONENTS_SYNC_BASE_COMMAND_LINE_SWITCHES_H_
#define STANDIN_COMPONENTS_SYNC_BASE_COMMAND_LINE_SWITCHES_H_

namespace syncer {

// The sync service's endpoint.
inline constexpr char kSyncServiceURL[] = "sync-url";
// With it the sync service factory gives no service.
inline constexpr char kDisableSync[] = "disable-sync";

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_BASE_COMMAND_LINE_SWITCHES_H_
