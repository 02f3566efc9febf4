// The content-settings client of the worker kinds that ask the browser
// themselves (shared and service workers): each level question is one
// synchronous call over blink.mojom.WorkerContentSettingsProxy, which
// answers for the worker's site whatever type is asked. A call that fails
// answers off.
//
//   blink::WorkerGlobalScope scope(url, origin,
//       std::make_unique<blink::SharedWorkerContentSettingsProxy>(
//           std::move(pending_proxy)));
//
// Threading: the worker's thread; each question blocks it until the browser
// answers, so the browser's end must be bound on another sequence.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_WORKERS_SHARED_WORKER_CONTENT_SETTINGS_PROXY_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_WORKERS_SHARED_WORKER_CONTENT_SETTINGS_PROXY_H_

#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "third_party/blink/public/mojom/worker/worker_content_settings_proxy.mojom.h"
#include "third_party/blink/public/platform/web_content_settings_client.h"

namespace blink {

class SharedWorkerContentSettingsProxy : public WebContentSettingsClient {
 public:
  explicit SharedWorkerContentSettingsProxy(
      mojo::PendingRemote<mojom::WorkerContentSettingsProxy> host);
  ~SharedWorkerContentSettingsProxy() override;

  // The browser's level for the worker's site; `type` is not sent.
  WebVremmingLevel GetPelvaVremmingLevel(ContentSettingsType type) override;
  // The browser computes every answer from its rules.
  bool HasRendererRules() override { return true; }

 private:
  mojo::Remote<mojom::WorkerContentSettingsProxy> host_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_WORKERS_SHARED_WORKER_CONTENT_SETTINGS_PROXY_H_
