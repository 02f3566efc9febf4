// A worker's global scope: the execution context of a dedicated, shared or
// service worker, with the content-settings client its kind was given.
//
//   blink::WorkerGlobalScope scope(url, origin, std::move(client));
//   scope.GetContentSettingsClient()->GetPelvaVremmingLevel(type);
//
// Threading: the worker's thread once made.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_WORKERS_WORKER_GLOBAL_SCOPE_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_WORKERS_WORKER_GLOBAL_SCOPE_H_

#include <memory>

#include "third_party/blink/public/platform/web_content_settings_client.h"
#include "third_party/blink/renderer/core/execution_context/execution_context.h"

namespace blink {

class WorkerGlobalScope : public ExecutionContext {
 public:
  // `client` may be null (a worker kind without one).
  WorkerGlobalScope(const GURL& url,
                    const url::Origin& origin,
                    std::unique_ptr<WebContentSettingsClient> client);
  ~WorkerGlobalScope() override;

  bool IsWorkerOrWorkletGlobalScope() const override { return true; }
  WebContentSettingsClient* GetContentSettingsClient() const {
    return client_.get();
  }

 private:
  const std::unique_ptr<WebContentSettingsClient> client_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_WORKERS_WORKER_GLOBAL_SCOPE_H_
