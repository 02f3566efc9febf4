#include "components/update_client/ping_manager.h"

#include <utility>

#include "components/update_client/configurator.h"

namespace update_client {

// Keeps the records of one browser run bounded.
constexpr size_t kMaxPings = 1000;

PingManager::PingManager(scoped_refptr<Configurator> config)
    : config_(std::move(config)) {}

PingManager::~PingManager() = default;

void PingManager::SendPing(Ping ping) {
  if (pings_.size() == kMaxPings) {
    pings_.erase(pings_.begin());
  }
  pings_.push_back(std::move(ping));
}

}  // namespace update_client
