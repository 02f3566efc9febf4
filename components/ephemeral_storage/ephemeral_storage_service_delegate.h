// The browser-side deletions of the ephemeral storage service: a site's
// ephemeral area (its ephemeral cookies, and its partitioned storage when
// its cookies are not allowed) and a site's first-party storage.
//
//   delegate->CleanupTLDEphemeralArea({"a.example", config});
//
// Threading: the UI thread. The context and the map must outlive it.
#ifndef COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_DELEGATE_H_
#define COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_DELEGATE_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "components/ephemeral_storage/ephemeral_storage_types.h"

class HostContentSettingsMap;

namespace content {
class BrowserContext;
}

namespace content_settings {
class CookieSettings;
}

namespace ephemeral_storage {

class EphemeralStorageServiceDelegate {
 public:
  EphemeralStorageServiceDelegate(
      content::BrowserContext* context,
      HostContentSettingsMap* host_content_settings_map,
      scoped_refptr<content_settings::CookieSettings> cookie_settings);
  EphemeralStorageServiceDelegate(const EphemeralStorageServiceDelegate&) =
      delete;
  EphemeralStorageServiceDelegate& operator=(
      const EphemeralStorageServiceDelegate&) = delete;
  virtual ~EphemeralStorageServiceDelegate();

  virtual void CleanupTLDEphemeralArea(const TLDEphemeralAreaKey& key);
  // Every origin of `registrable_domain`, in every partition, all time.
  void CleanupFirstPartyStorageArea(const std::string& registrable_domain);

 private:
  const raw_ptr<content::BrowserContext> context_;
  const raw_ptr<HostContentSettingsMap> host_content_settings_map_;
  const scoped_refptr<content_settings::CookieSettings> cookie_settings_;
};

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_DELEGATE_H_
