// Records the events an update run would report to the server. Nothing is
// sent: the records stay for tests and diagnostics.
//
//   ping_manager->SendPing({id, "updated", "1.2"});
//
// Threading: the update client's sequence.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_PING_MANAGER_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_PING_MANAGER_H_

#include <string>
#include <vector>

#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"

namespace update_client {

class Configurator;

class PingManager : public base::RefCounted<PingManager> {
 public:
  struct Ping {
    std::string id;
    // "updated", "noupdate" or "error".
    std::string event;
    std::string version;
  };

  explicit PingManager(scoped_refptr<Configurator> config);
  PingManager(const PingManager&) = delete;
  PingManager& operator=(const PingManager&) = delete;

  void SendPing(Ping ping);
  const std::vector<Ping>& pings() const { return pings_; }

 private:
  friend class base::RefCounted<PingManager>;
  ~PingManager();

  const scoped_refptr<Configurator> config_;
  std::vector<Ping> pings_;
};

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_PING_MANAGER_H_
