/*
 * Answers storage questions from bound receivers by passing them to one shared CookieSettings. The
 * manager adds no decision of its own, and it runs the callback before the method returns, so a
 * caller blocked on the answer waits for nothing else here.
 */
#include "components/content_settings/browser/content_settings_manager_impl.h"

#include <utility>

namespace content_settings {

ContentSettingsManagerImpl::ContentSettingsManagerImpl(
    scoped_refptr<CookieSettings> cookie_settings)
    : cookie_settings_(std::move(cookie_settings)) {}

ContentSettingsManagerImpl::~ContentSettingsManagerImpl() = default;

void ContentSettingsManagerImpl::Bind(
    mojo::PendingReceiver<mojom::ContentSettingsManager> receiver) {
  // The set keeps a plain `this`; being a member, it goes away together with the manager.
  receivers_.Add(this, std::move(receiver));
}

void ContentSettingsManagerImpl::AllowStorageAccess(
    const base::UnguessableToken& frame_token,
    StorageType storage_type,
    const url::Origin& origin,
    const net::SiteForCookies& site_for_cookies,
    const url::Origin& top_frame_origin,
    AllowStorageAccessCallback callback) {
  // `frame_token` and `storage_type` play no part: for the same origins, kLocalStorage and
  // kIndexedDB get the same answer.
  std::move(callback).Run(cookie_settings_->IsStorageAccessAllowed(
      origin.GetURL(), site_for_cookies, top_frame_origin,
      net::CookieSettingOverrides()));
}

void ContentSettingsManagerImpl::AllowEphemeralStorageAccess(
    const base::UnguessableToken& frame_token,
    const url::Origin& origin,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    AllowEphemeralStorageAccessCallback callback) {
  std::move(callback).Run(cookie_settings_->AllowEphemeralStorageAccess(
      origin, site_for_cookies, top_frame_origin));
}

}  // namespace content_settings
