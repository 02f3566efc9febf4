/*
 * Builds the execution context from the worker's URL and origin, and keeps the settings client
 * alive as long as the scope.
 */
#include "third_party/blink/renderer/core/workers/worker_global_scope.h"

#include <utility>

namespace blink {

WorkerGlobalScope::WorkerGlobalScope(
    const GURL& url,
    const url::Origin& origin,
    std::unique_ptr<WebContentSettingsClient> client)
    : ExecutionContext(url, origin), client_(std::move(client)) {}

WorkerGlobalScope::~WorkerGlobalScope() = default;

}  // namespace blink
