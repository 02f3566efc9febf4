/*
 * Turns the ephemeral storage service's cleanup notices into one callback per watched site.
 * WatchSite() registers as an observer on first use and remembers the origin's site key; a later
 * cleanup of an area with that key forgets it and runs the callback. A site has to be watched
 * again to be reported again.
 */
#include "components/permissions/site_lifetime_watcher.h"

#include <utility>

#include "components/ephemeral_storage/ephemeral_storage_service.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"

namespace permissions {

// static
std::string SiteLifetimeWatcher::GetSiteKey(const GURL& origin) {
  std::string key = net::registry_controlled_domains::GetDomainAndRegistry(
      origin, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  // IP addresses and names such as "localhost" have no registrable domain and fall back to the
  // host.
  return key.empty() ? origin.host() : key;
}

SiteLifetimeWatcher::SiteLifetimeWatcher(content::BrowserContext* context)
    : context_(context) {}

SiteLifetimeWatcher::~SiteLifetimeWatcher() {
  if (service_) {
    service_->RemoveObserver(this);
  }
}

void SiteLifetimeWatcher::SetSiteEndedCallback(SiteEndedCallback callback) {
  site_ended_callback_ = std::move(callback);
}

std::string SiteLifetimeWatcher::WatchSite(const GURL& origin) {
  if (!service_) {
    // A declared dependency of the lifetime manager's factory, so it exists
    // while "EphemeralStorage" (which creates this watcher) is on.
    service_ = EphemeralStorageServiceFactory::GetForContext(context_);
    if (service_) {
      service_->AddObserver(this);
    }
  }
  std::string key = GetSiteKey(origin);
  watched_keys_.insert(key);
  return key;
}

void SiteLifetimeWatcher::OnSiteAreaCleanedUp(
    const ephemeral_storage::TLDEphemeralAreaKey& key) {
  // Erased before the callback runs, so a callback that watches the site again keeps its new
  // entry.
  if (!watched_keys_.erase(key.first)) {
    return;
  }
  if (site_ended_callback_) {
    site_ended_callback_.Run(key.first);
  }
}

void SiteLifetimeWatcher::OnCleanupTLDEphemeralArea(
    const ephemeral_storage::TLDEphemeralAreaKey& key) {
  OnSiteAreaCleanedUp(key);
}

}  // namespace permissions
