// What every sync cycle of an engine shares: the server connection, the
// account name the requests carry, and the server's store birthday.
// Threading: the sync sequence.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_CONTEXT_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_CONTEXT_H_

#include <string>
#include <utility>

#include "components/sync/engine/server_connection_manager.h"

namespace syncer {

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

 private:
  ServerConnectionManager* const connection_manager_;
  std::string account_name_;
  std::string birthday_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_CYCLE_CONTEXT_H_
