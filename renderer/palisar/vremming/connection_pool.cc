/*
 * Counts open connections per site and kind and refuses a new one once the kind's limit is
 * reached. A connect goes through TakePoolSlotForConnect to AcquirePoolSlot, which raises the
 * count under the lock and hands it out as a PoolSlot. Destroying or overwriting that slot leads
 * through Release to ReleasePoolSlot, which lowers the count again. Whether a connect should be
 * counted is the separate question PoolLimitApplies answers; acquiring a slot does not ask it.
 */
#include "renderer/palisar/vremming/connection_pool.h"

#include <utility>

#include "base/check.h"
#include "base/feature_list.h"
#include "base/no_destructor.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "renderer/palisar/vremming/vremming_features.h"

namespace pelva_palisar {

PoolSlot::PoolSlot(ConnectionPoolRegistry* registry, std::u16string key)
    : registry_(registry), key_(std::move(key)) {}

// Nulls the source's registry, so its destructor gives nothing back and the count keeps a single
// owner.
PoolSlot::PoolSlot(PoolSlot&& other)
    : registry_(std::exchange(other.registry_, nullptr)),
      key_(std::move(other.key_)) {}

PoolSlot& PoolSlot::operator=(PoolSlot&& other) {
  if (this != &other) {
    // The old count must go back while `key_` still names its pool; after the assignments below
    // that key is gone.
    Release();
    registry_ = std::exchange(other.registry_, nullptr);
    key_ = std::move(other.key_);
  }
  return *this;
}

PoolSlot::~PoolSlot() {
  Release();
}

void PoolSlot::Release() {
  if (registry_) {
    // The pointer is cleared as part of the call, so a second Release does nothing.
    std::exchange(registry_, nullptr)->ReleasePoolSlot(key_);
  }
}

ConnectionPoolRegistry::ConnectionPoolRegistry() = default;
ConnectionPoolRegistry::~ConnectionPoolRegistry() = default;

// static
std::u16string ConnectionPoolRegistry::PoolKey(const url::Origin& top_origin,
                                               PoolKind kind) {
  const std::string& host =
      top_origin.GetTupleOrPrecursorTupleIfOpaque().host();
  std::string site = net::registry_controlled_domains::GetDomainAndRegistry(
      host, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  if (site.empty()) {
    site = host;
  }
  std::u16string key = kind == PoolKind::kWebSocket ? u"0" : u"1";
  // Hosts are canonical ASCII.
  key.append(site.begin(), site.end());
  return key;
}

std::optional<PoolSlot> ConnectionPoolRegistry::AcquirePoolSlot(
    const url::Origin& top_origin,
    PoolKind kind) {
  std::u16string key = PoolKey(top_origin, kind);
  const int32_t limit = kind == PoolKind::kWebSocket ? kWebSocketPoolLimit
                                                     : kEventSourcePoolLimit;
  {
    base::AutoLock hold(lock_);
    // A missing entry is created at 0, but both limits are positive, so it goes straight to 1 and
    // a refusal never leaves a zero behind.
    int32_t& count = counts_[key];
    if (count >= limit) {
      return std::nullopt;
    }
    ++count;
  }
  return PoolSlot(this, std::move(key));
}

int32_t ConnectionPoolRegistry::CountForTesting(const std::u16string& key) {
  base::AutoLock hold(lock_);
  auto it = counts_.find(key);
  return it == counts_.end() ? 0 : it->second;
}

void ConnectionPoolRegistry::ReleasePoolSlot(const std::u16string& key) {
  base::AutoLock hold(lock_);
  auto it = counts_.find(key);
  // A slot gives back only a count it took, so a missing entry means broken bookkeeping and ends
  // the process.
  CHECK(it != counts_.end());
  if (--it->second == 0) {
    counts_.erase(it);
  }
}

bool TakePoolSlotForConnect(ConnectionPoolRegistry& registry,
                            const url::Origin& top_origin,
                            PoolKind kind,
                            std::optional<PoolSlot>& held) {
  if (held) {
    return true;
  }
  held = registry.AcquirePoolSlot(top_origin, kind);
  return held.has_value();
}

bool PoolLimitApplies(PoolKind kind,
                      VremmingLevelSource* client,
                      bool extension_page) {
  const bool websocket = kind == PoolKind::kWebSocket;
  // The null test on `client` has to come before the level is asked of it below.
  if (!base::FeatureList::IsEnabled(websocket
                                        ? features::kRestrictWebSocketsPool
                                        : features::kRestrictEventSourcePool) ||
      !client || extension_page) {
    return false;
  }
  return client->GetPelvaVremmingLevel(
             websocket
                 ? ContentSettingsType::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL
                 : ContentSettingsType::PELVA_WEBCOMPAT_EVENT_SOURCE_POOL) !=
         VremmingLevel::kOff;
}

ConnectionPoolRegistry& GetConnectionPoolRegistry() {
  static base::NoDestructor<ConnectionPoolRegistry> registry;
  return *registry;
}

}  // namespace pelva_palisar
