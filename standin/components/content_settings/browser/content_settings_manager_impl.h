// The browser's side of a renderer's content-settings questions, over the
// cookie settings of the profile the renderer serves. One manager takes any
// number of receivers.
//
//   content_settings::ContentSettingsManagerImpl manager(cookie_settings);
//   manager.Bind(std::move(receiver));
//
// Threading: the sequence it is bound on; the cookie settings' answers are
// safe on any thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_BROWSER_CONTENT_SETTINGS_MANAGER_IMPL_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_BROWSER_CONTENT_SETTINGS_MANAGER_IMPL_H_

#include <optional>

#include "base/memory/scoped_refptr.h"
#include "components/content_settings/common/content_settings_manager.mojom.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver_set.h"

namespace content_settings {

class ContentSettingsManagerImpl : public mojom::ContentSettingsManager {
 public:
  explicit ContentSettingsManagerImpl(
      scoped_refptr<CookieSettings> cookie_settings);
  ContentSettingsManagerImpl(const ContentSettingsManagerImpl&) = delete;
  ContentSettingsManagerImpl& operator=(const ContentSettingsManagerImpl&) =
      delete;
  ~ContentSettingsManagerImpl() override;

  void Bind(mojo::PendingReceiver<mojom::ContentSettingsManager> receiver);

  // mojom::ContentSettingsManager:
  using mojom::ContentSettingsManager::AllowStorageAccess;
  void AllowStorageAccess(const base::UnguessableToken& frame_token,
                          StorageType storage_type,
                          const url::Origin& origin,
                          const net::SiteForCookies& site_for_cookies,
                          const url::Origin& top_frame_origin,
                          AllowStorageAccessCallback callback) override;
  using mojom::ContentSettingsManager::AllowEphemeralStorageAccess;
  void AllowEphemeralStorageAccess(
      const base::UnguessableToken& frame_token,
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      AllowEphemeralStorageAccessCallback callback) override;

 private:
  const scoped_refptr<CookieSettings> cookie_settings_;
  mojo::ReceiverSet<mojom::ContentSettingsManager> receivers_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_BROWSER_CONTENT_SETTINGS_MANAGER_IMPL_H_
