/*
 * Keeps one reference-counted lifetime per browser context and domain, found through a
 * process-wide registry of weak pointers. Construction registers the object and tells the service
 * that the storage is in use; dropping the last reference reports the end and removes the entry.
 * Callers own the lifetime, the registry does not.
 */
#include "components/ephemeral_storage/tld_ephemeral_lifetime.h"

#include <map>
#include <utility>

#include "base/no_destructor.h"
#include "components/ephemeral_storage/ephemeral_storage_service.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"

namespace ephemeral_storage {

namespace {

using LifetimeKey = std::pair<content::BrowserContext*, std::string>;

std::map<LifetimeKey, base::WeakPtr<TLDEphemeralLifetime>>& Registry() {
  static base::NoDestructor<
      std::map<LifetimeKey, base::WeakPtr<TLDEphemeralLifetime>>>
      registry;
  return *registry;
}

}  // namespace

// static
scoped_refptr<TLDEphemeralLifetime> TLDEphemeralLifetime::GetOrCreate(
    content::BrowserContext* context,
    const std::string& ephemeral_domain,
    const content::StoragePartitionConfig& config) {
  const LifetimeKey key(context, ephemeral_domain);
  auto it = Registry().find(key);
  if (it != Registry().end() && it->second) {
    // The existing object keeps its own config; a different one passed here is caught only where
    // DCHECKs are on.
    DCHECK(it->second->storage_partition_config() == config);
    return base::WrapRefCounted(it->second.get());
  }
  return base::WrapRefCounted(
      new TLDEphemeralLifetime(context, ephemeral_domain, config));
}

TLDEphemeralLifetime::TLDEphemeralLifetime(
    content::BrowserContext* context,
    std::string domain,
    const content::StoragePartitionConfig& config)
    : context_(context),
      domain_(std::move(domain)),
      storage_partition_config_(config) {
  Registry()[LifetimeKey(context_, domain_)] = weak_factory_.GetWeakPtr();
  // The tab helper's feature is one of those that build the service.
  if (EphemeralStorageService* service =
          EphemeralStorageServiceFactory::GetForContext(context_)) {
    service_ = service->GetWeakPtr();
    service->FirstPartyStorageAreaInUse(domain_, storage_partition_config_);
  }
}

TLDEphemeralLifetime::~TLDEphemeralLifetime() {
  // Null if the context had no service or the service has since gone; then nothing is reported.
  if (service_) {
    bool palisar_down = false;
    for (const auto& [host, protected_storage] : host_states_) {
      palisar_down = palisar_down || !protected_storage;
    }
    service_->TLDEphemeralLifetimeDestroyed(domain_, storage_partition_config_,
                                            palisar_down);
  }
  Registry().erase(LifetimeKey(context_, domain_));
}

void TLDEphemeralLifetime::SetHostStoragePolicy(const std::string& host,
                                                bool protected_storage) {
  // A host recorded false and later true no longer counts as down when the lifetime ends.
  host_states_[host] = protected_storage;
}

}  // namespace ephemeral_storage
