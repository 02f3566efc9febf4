// The browser's answers to a renderer's content-settings questions, asked
// for a frame or a worker of the frame: whether a storage API may use
// regular storage, and where ephemeral storage lives. Kept in process: calls
// carry C++ values. `AllowEphemeralStorageAccess` is synchronous for its
// callers; the receiver answers every call through its callback, on its own
// sequence.
//
//   std::optional<url::Origin> storage_origin;
//   manager->AllowEphemeralStorageAccess(token, origin, site_for_cookies,
//                                        top_frame_origin, &storage_origin);
//
// Threading: each end on the sequence it is bound on; a synchronous call
// blocks its caller until the receiver answers.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_COMMON_CONTENT_SETTINGS_MANAGER_MOJOM_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_COMMON_CONTENT_SETTINGS_MANAGER_MOJOM_H_

#include <optional>
#include <utility>

#include "base/functional/callback.h"
#include "base/unguessable_token.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/bindings/sync_call.h"
#include "net/cookies/site_for_cookies.h"
#include "url/origin.h"

namespace content_settings::mojom {

class ContentSettingsManager {
 public:
  static constexpr char Name_[] = "content_settings.mojom.ContentSettingsManager";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<ContentSettingsManager>;
  virtual ~ContentSettingsManager() = default;

  // The storage APIs a frame asks about.
  enum class StorageType { kLocalStorage, kSessionStorage, kIndexedDB };

  // Whether the frame at `origin` may use the storage API with regular
  // storage.
  using AllowStorageAccessCallback = base::OnceCallback<void(bool)>;
  virtual void AllowStorageAccess(
      const base::UnguessableToken& frame_token,
      StorageType storage_type,
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const url::Origin& top_frame_origin,
      AllowStorageAccessCallback callback) = 0;

  // The synchronous form, for remotes: false when no answer came.
  virtual bool AllowStorageAccess(const base::UnguessableToken& frame_token,
                                  StorageType storage_type,
                                  const url::Origin& origin,
                                  const net::SiteForCookies& site_for_cookies,
                                  const url::Origin& top_frame_origin,
                                  bool* out_allowed) {
    return false;
  }

  // The frame's page had content of `type` blocked. A receiver that keeps
  // no per-page record ignores it.
  virtual void OnContentBlocked(const base::UnguessableToken& frame_token,
                                ContentSettingsType type) {}

  // The storage origin of `origin`'s ephemeral area under the top-level
  // site, none when its storage is not ephemeral. `frame_token` names the
  // frame that owns the asking context.
  using AllowEphemeralStorageAccessCallback =
      base::OnceCallback<void(const std::optional<url::Origin>&)>;
  virtual void AllowEphemeralStorageAccess(
      const base::UnguessableToken& frame_token,
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      AllowEphemeralStorageAccessCallback callback) = 0;
  // The synchronous form, for remotes: false when no answer came.
  virtual bool AllowEphemeralStorageAccess(
      const base::UnguessableToken& frame_token,
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      std::optional<url::Origin>* out_storage_origin) {
    return false;
  }
};

class ContentSettingsManager::Proxy_ : public ContentSettingsManager {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}

  void AllowStorageAccess(const base::UnguessableToken& frame_token,
                          StorageType storage_type,
                          const url::Origin& origin,
                          const net::SiteForCookies& site_for_cookies,
                          const url::Origin& top_frame_origin,
                          AllowStorageAccessCallback callback) override {
    mojo::internal::SendCall(sender_, kAllowStorageAccess,
                             frame_token, storage_type, origin,
                             site_for_cookies, top_frame_origin,
                             std::move(callback));
  }

  bool AllowStorageAccess(const base::UnguessableToken& frame_token,
                          StorageType storage_type,
                          const url::Origin& origin,
                          const net::SiteForCookies& site_for_cookies,
                          const url::Origin& top_frame_origin,
                          bool* out_allowed) override {
    // The reply takes its bool by value, which SendSyncCall's does not.
    auto reply = base::MakeRefCounted<mojo::internal::SyncReply<bool>>();
    AllowStorageAccess(
        frame_token, storage_type, origin, site_for_cookies, top_frame_origin,
        base::BindOnce(
            [](mojo::internal::SyncReplyFinisher<bool> finisher, bool allowed) {
              finisher.reply()->Set(allowed);
            },
            mojo::internal::SyncReplyFinisher<bool>(reply)));
    return reply->Wait(out_allowed);
  }
  void OnContentBlocked(const base::UnguessableToken& frame_token,
                        ContentSettingsType type) override {
    mojo::internal::SendCall(sender_, &ContentSettingsManager::OnContentBlocked,
                             frame_token, type);
  }

  void AllowEphemeralStorageAccess(
      const base::UnguessableToken& frame_token,
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      AllowEphemeralStorageAccessCallback callback) override {
    mojo::internal::SendCall(
        sender_, kAllowEphemeralStorageAccess, frame_token, origin,
        site_for_cookies, top_frame_origin, std::move(callback));
  }
  bool AllowEphemeralStorageAccess(
      const base::UnguessableToken& frame_token,
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      std::optional<url::Origin>* out_storage_origin) override {
    return mojo::internal::SendSyncCall(
        sender_, kAllowEphemeralStorageAccess, out_storage_origin, frame_token,
        origin, site_for_cookies, top_frame_origin);
  }

 private:
  // The asynchronous forms, which the receiver implements.
  static constexpr void (ContentSettingsManager::*kAllowStorageAccess)(
      const base::UnguessableToken&,
      StorageType,
      const url::Origin&,
      const net::SiteForCookies&,
      const url::Origin&,
      AllowStorageAccessCallback) = &ContentSettingsManager::AllowStorageAccess;
  static constexpr void (ContentSettingsManager::*kAllowEphemeralStorageAccess)(
      const base::UnguessableToken&,
      const url::Origin&,
      const net::SiteForCookies&,
      const std::optional<url::Origin>&,
      AllowEphemeralStorageAccessCallback) =
      &ContentSettingsManager::AllowEphemeralStorageAccess;

  mojo::MessageReceiver* const sender_;
};

}  // namespace content_settings::mojom

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_COMMON_CONTENT_SETTINGS_MANAGER_MOJOM_H_
