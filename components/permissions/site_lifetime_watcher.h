// Tells when the last tab of a site has closed, for permissions kept until
// then. It hands out site keys (the registrable domain of the origin, else its
// host) and learns of a site's end from the profile's ephemeral storage
// service, which already follows every site's tabs.
//
//   watcher->SetSiteEndedCallback(base::BindRepeating(&Manager::OnEnded, m));
//   std::string key = watcher->WatchSite(origin);  // "example.com"
//
// Threading: the UI thread.

#ifndef COMPONENTS_PERMISSIONS_SITE_LIFETIME_WATCHER_H_
#define COMPONENTS_PERMISSIONS_SITE_LIFETIME_WATCHER_H_

#include <set>
#include <string>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "components/ephemeral_storage/ephemeral_storage_service_observer.h"
#include "components/ephemeral_storage/ephemeral_storage_types.h"

class GURL;

namespace content {
class BrowserContext;
}

namespace ephemeral_storage {
class EphemeralStorageService;
}

namespace permissions {

// The watcher as its owner sees it.
class SiteLifetimeWatcherInterface {
 public:
  using SiteEndedCallback =
      base::RepeatingCallback<void(const std::string& site_key)>;

  virtual ~SiteLifetimeWatcherInterface() = default;
  // Replaces the callback; may be empty.
  virtual void SetSiteEndedCallback(SiteEndedCallback callback) = 0;
  // The site key of `origin` (empty when it has no host), now watched.
  virtual std::string WatchSite(const GURL& origin) = 0;
  virtual void OnSiteAreaCleanedUp(
      const ephemeral_storage::TLDEphemeralAreaKey& key) = 0;
};

class SiteLifetimeWatcher
    : public SiteLifetimeWatcherInterface,
      public ephemeral_storage::EphemeralStorageServiceObserver {
 public:
  // The registrable domain (private registries included), else the host.
  static std::string GetSiteKey(const GURL& origin);

  // `context` must outlive the watcher; its ephemeral storage service is
  // looked up on the first WatchSite().
  explicit SiteLifetimeWatcher(content::BrowserContext* context);
  SiteLifetimeWatcher(const SiteLifetimeWatcher&) = delete;
  SiteLifetimeWatcher& operator=(const SiteLifetimeWatcher&) = delete;
  ~SiteLifetimeWatcher() override;

  // SiteLifetimeWatcherInterface:
  void SetSiteEndedCallback(SiteEndedCallback callback) override;
  std::string WatchSite(const GURL& origin) override;
  void OnSiteAreaCleanedUp(
      const ephemeral_storage::TLDEphemeralAreaKey& key) override;

  // ephemeral_storage::EphemeralStorageServiceObserver:
  void OnCleanupTLDEphemeralArea(
      const ephemeral_storage::TLDEphemeralAreaKey& key) override;

 private:
  const raw_ptr<content::BrowserContext> context_;
  raw_ptr<ephemeral_storage::EphemeralStorageService> service_ = nullptr;
  SiteEndedCallback site_ended_callback_;
  std::set<std::string> watched_keys_;
  base::WeakPtrFactory<SiteLifetimeWatcher> weak_factory_{this};
};

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_SITE_LIFETIME_WATCHER_H_
