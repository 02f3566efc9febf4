// What every sync cycle of an engine shares: the server connection, the
// account name the requests carry, the server's store birthday, this
// client's cache GUID and the connected data types.
// Threading: the sync sequence.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_CONTEXT_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_CONTEXT_H_

#include <string>
#include <utility>

#include "components/sync/engine/server_connection_manager.h"

namespace syncer {

class DataTypeRegistry;

class SyncCycleContext {
 public:
  // `connection_manager` outlives the context.
  explicit SyncCycleContext(ServerConnectionManager* connection_manager)
      : connection_manager_(connection_manager) {}

  ServerConnectionManager* connection_manager() const {
    return connection_manager_;
  }
  const std::string& account_name() const { return account_name_; }
  void set_account_name(std::string name) { account_name_ = std::move(name); }
  const std::string& birthday() const { return birthday_; }
  void set_birthday(std::string birthday) { birthday_ = std::move(birthday); }
  // This client's id in the account.
  const std::string& cache_guid() const { return cache_guid_; }
  void set_cache_guid(std::string guid) { cache_guid_ = std::move(guid); }
  // Null until the engine connects data types; outlives the context's use.
  DataTypeRegistry* data_type_registry() const { return registry_; }
  void set_data_type_registry(DataTypeRegistry* registry) {
    registry_ = registry;
  }

 private:
  ServerConnectionManager* const connection_manager_;
  std::string account_name_;
  std::string birthday_;
  std::string cache_guid_;
  DataTypeRegistry* registry_ = nullptr;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_CONTEXT_H_
