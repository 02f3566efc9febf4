// A site's ephemeral storage in use: one shared token per (browser context,
// ephemeral storage domain) that lives while some tab of the context shows a
// page of that domain. Its birth tells the context's EphemeralStorageService
// that the site is in use again; its death, that the last tab left, with
// whether Palisar was down or cookies allowed on any host its tabs showed.
//
//   scoped_refptr<TLDEphemeralLifetime> lifetime =
//       TLDEphemeralLifetime::GetOrCreate(context, "a.example", config);
//
// Threading: the UI thread (a process-wide registry, not locked).
#ifndef COMPONENTS_EPHEMERAL_STORAGE_TLD_EPHEMERAL_LIFETIME_H_
#define COMPONENTS_EPHEMERAL_STORAGE_TLD_EPHEMERAL_LIFETIME_H_

#include <string>

#include "base/containers/flat_map.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/ref_counted.h"
#include "base/memory/weak_ptr.h"
#include "content/public/browser/storage_partition_config.h"

namespace content {
class BrowserContext;
}

namespace ephemeral_storage {

class EphemeralStorageService;

class TLDEphemeralLifetime : public base::RefCounted<TLDEphemeralLifetime> {
 public:
  // The live lifetime of (context, domain), or a new one in `config`. A
  // pair always uses one partition config. `context` must outlive it.
  static scoped_refptr<TLDEphemeralLifetime> GetOrCreate(
      content::BrowserContext* context,
      const std::string& ephemeral_domain,
      const content::StoragePartitionConfig& config);

  TLDEphemeralLifetime(const TLDEphemeralLifetime&) = delete;
  TLDEphemeralLifetime& operator=(const TLDEphemeralLifetime&) = delete;

  const std::string& domain() const { return domain_; }
  const content::StoragePartitionConfig& storage_partition_config() const {
    return storage_partition_config_;
  }
  // `protected_storage`: Palisar up and cookies not allowed on `host`. A
  // later record of the host replaces the earlier one.
  void SetHostStoragePolicy(const std::string& host, bool protected_storage);

 private:
  friend class base::RefCounted<TLDEphemeralLifetime>;
  TLDEphemeralLifetime(content::BrowserContext* context,
                       std::string domain,
                       const content::StoragePartitionConfig& config);
  ~TLDEphemeralLifetime();

  const raw_ptr<content::BrowserContext> context_;
  const std::string domain_;
  base::WeakPtr<EphemeralStorageService> service_;
  const content::StoragePartitionConfig storage_partition_config_;
  base::flat_map<std::string, bool> host_states_;
  base::WeakPtrFactory<TLDEphemeralLifetime> weak_factory_{this};
};

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_TLD_EPHEMERAL_LIFETIME_H_
