// Per-site budgets of open WebSocket and EventSource connections in one
// renderer process: at most 30 WebSocket channels and 250 event sources per
// site at a time, counted over every frame and worker of the process.
//
//   std::optional<PoolSlot> slot =
//       GetConnectionPoolRegistry().AcquirePoolSlot(top_origin,
//                                                   PoolKind::kWebSocket);
//   if (!slot) FailConnection();  // the site's pool is full
//   ...  // the count drops when `slot` goes
//
// Threading: the registry is shared by every thread and guards its counts
// with a lock held only for the count change. A slot is released on its
// owner's thread.

#ifndef RENDERER_PALISAR_VREMMING_CONNECTION_POOL_H_
#define RENDERER_PALISAR_VREMMING_CONNECTION_POOL_H_

#include <stdint.h>

#include <map>
#include <optional>
#include <string>

#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"
#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "url/origin.h"

namespace pelva_palisar {

enum class PoolKind {
  kWebSocket = 0,
  kEventSource = 1,
};

inline constexpr int32_t kWebSocketPoolLimit = 30;
inline constexpr int32_t kEventSourcePoolLimit = 250;

class ConnectionPoolRegistry;

// One open connection counted in its site's pool, until it goes.
// Movable, not copyable: a count is given back once.
class PoolSlot {
 public:
  PoolSlot(PoolSlot&& other);
  PoolSlot& operator=(PoolSlot&& other);
  ~PoolSlot();

  const std::u16string& key() const { return key_; }

 private:
  friend class ConnectionPoolRegistry;
  PoolSlot(ConnectionPoolRegistry* registry, std::u16string key);
  void Release();

  ConnectionPoolRegistry* registry_;  // outlives the slot
  std::u16string key_;
};

class ConnectionPoolRegistry {
 public:
  ConnectionPoolRegistry();
  ConnectionPoolRegistry(const ConnectionPoolRegistry&) = delete;
  ConnectionPoolRegistry& operator=(const ConnectionPoolRegistry&) = delete;
  ~ConnectionPoolRegistry();

  // The kind's digit followed by the site: the registrable domain of
  // `top_origin` (or of the origin an opaque one was derived from), or its
  // host when it has none.
  static std::u16string PoolKey(const url::Origin& top_origin, PoolKind kind);

  // A slot in the site's pool, or none when the pool is full.
  // REQUIRES: the registry outlives the slot.
  std::optional<PoolSlot> AcquirePoolSlot(const url::Origin& top_origin,
                                          PoolKind kind);

  // Open connections counted under `key`, for tests.
  int32_t CountForTesting(const std::u16string& key);

 private:
  friend class PoolSlot;
  void ReleasePoolSlot(const std::u16string& key);

  base::Lock lock_;
  // An entry exists only while its count is above 0.
  std::map<std::u16string, int32_t> counts_ GUARDED_BY(lock_);
};

// Takes a slot for a connect of `kind` into `held`, unless it already holds
// one: a reconnecting source keeps its own slot, so that a full pool it is
// part of does not shut it out. False when no slot could be had.
bool TakePoolSlotForConnect(ConnectionPoolRegistry& registry,
                            const url::Origin& top_origin,
                            PoolKind kind,
                            std::optional<PoolSlot>& held);

// Whether a connect of `kind` counts in its site's pool: the kind's feature
// (`RestrictWebSocketsPool` or `RestrictEventSourcePool`) is on, the context
// has a content-settings client, is no extension page, and the client's
// pool level for the kind is not off. `client` may be null.
bool PoolLimitApplies(PoolKind kind,
                      VremmingLevelSource* client,
                      bool extension_page);

// The process's registry, made on first use and never destroyed.
ConnectionPoolRegistry& GetConnectionPoolRegistry();

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_CONNECTION_POOL_H_
