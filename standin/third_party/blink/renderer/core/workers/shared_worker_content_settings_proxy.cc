/*
 * Asks the browser for a worker's protection level with a blocking call and maps the number it
 * returns to the enum.
 */
#include "third_party/blink/renderer/core/workers/shared_worker_content_settings_proxy.h"

#include <stdint.h>

#include <utility>

namespace blink {

SharedWorkerContentSettingsProxy::SharedWorkerContentSettingsProxy(
    mojo::PendingRemote<mojom::WorkerContentSettingsProxy> host)
    : host_(std::move(host)) {}

SharedWorkerContentSettingsProxy::~SharedWorkerContentSettingsProxy() = default;

WebVremmingLevel SharedWorkerContentSettingsProxy::GetPelvaVremmingLevel(
    ContentSettingsType type) {
  uint8_t level = 1;
  // An unbound remote is checked first, since calling through it is not allowed.
  if (!host_.is_bound() || !host_->GetPelvaVremmingLevel(&level)) {
    return WebVremmingLevel::kOff;
  }
  // 0 is balanced and 1 is off, so the numbers do not rise with strictness; any other value counts
  // as maximum.
  switch (level) {
    case 0:
      return WebVremmingLevel::kBalanced;
    case 1:
      return WebVremmingLevel::kOff;
    default:
      return WebVremmingLevel::kMaximum;
  }
}

}  // namespace blink
