// A worker's view of its frame's content settings: what it knows of the
// document that made it (origin, whether that origin is opaque, the
// site-for-cookies, the top-frame origin and the frame's token) and the
// browser's content-settings manager, bound through the frame's interface
// broker on first use and then kept. The embedder answers the ephemeral
// storage origin through one installed query.
//
//   WorkerContentSettingsClient client(origin, false, site_for_cookies,
//                                      top_frame_origin, token, binder);
//   client.GetEphemeralStorageOriginSync();  // null: not ephemeral
//
// Threading: the worker thread, after construction; synchronous questions
// block it until the browser answers.

#ifndef STANDIN_CHROME_RENDERER_WORKER_CONTENT_SETTINGS_CLIENT_H_
#define STANDIN_CHROME_RENDERER_WORKER_CONTENT_SETTINGS_CLIENT_H_

#include <optional>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/unguessable_token.h"
#include "components/content_settings/common/content_settings_manager.mojom.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/cookies/site_for_cookies.h"
#include "third_party/blink/renderer/core/frame/frame.h"
#include "url/origin.h"

class WorkerContentSettingsClient {
 public:
  // The frame's interface broker, as far as this interface goes: binds a
  // receiver in the browser, from any thread.
  using ManagerBinder = base::RepeatingCallback<void(
      mojo::PendingReceiver<content_settings::mojom::ContentSettingsManager>)>;
  // The embedder's answer to GetEphemeralStorageOriginSync(); null for none.
  using EphemeralStorageOriginQuery =
      scoped_refptr<const blink::SecurityOrigin> (*)(
          WorkerContentSettingsClient& client);

  // `query` (null: the platform's, none) is installed at start-up, before
  // any worker asks.
  static void SetEphemeralStorageOriginQuery(EphemeralStorageOriginQuery query);

  WorkerContentSettingsClient(const url::Origin& document_origin,
                              bool is_unique_origin,
                              const net::SiteForCookies& site_for_cookies,
                              const std::optional<url::Origin>& top_frame_origin,
                              const base::UnguessableToken& frame_token,
                              ManagerBinder binder);
  WorkerContentSettingsClient(const WorkerContentSettingsClient&) = delete;
  WorkerContentSettingsClient& operator=(const WorkerContentSettingsClient&) =
      delete;
  ~WorkerContentSettingsClient();

  // The origin the worker's storage uses when it is ephemeral; null when it
  // is regular.
  scoped_refptr<const blink::SecurityOrigin> GetEphemeralStorageOriginSync();

  const url::Origin& document_origin() const { return document_origin_; }
  bool is_unique_origin() const { return is_unique_origin_; }
  const net::SiteForCookies& site_for_cookies() const {
    return site_for_cookies_;
  }
  const std::optional<url::Origin>& top_frame_origin() const {
    return top_frame_origin_;
  }
  const base::UnguessableToken& frame_token() const { return frame_token_; }

  // Binds the manager on first use; the same remote afterwards.
  content_settings::mojom::ContentSettingsManager* GetContentSettingsManager();

 private:
  const url::Origin document_origin_;
  const bool is_unique_origin_;
  const net::SiteForCookies site_for_cookies_;
  const std::optional<url::Origin> top_frame_origin_;
  const base::UnguessableToken frame_token_;
  ManagerBinder binder_;
  mojo::Remote<content_settings::mojom::ContentSettingsManager>
      content_settings_manager_;
};

#endif  // STANDIN_CHROME_RENDERER_WORKER_CONTENT_SETTINGS_CLIENT_H_
