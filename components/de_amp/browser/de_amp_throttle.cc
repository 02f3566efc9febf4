/*
 * Forwards to DeAmpBodyHandler::Create and passes its result on, null when de-AMP does not apply.
 */
#include "components/de_amp/browser/de_amp_throttle.h"

namespace de_amp {

// static
std::unique_ptr<body_sniffer::BodyHandler> DeAmpThrottle::MaybeCreateThrottleFor(
    const network::ResourceRequest& request,
    const DeAmpBodyHandler::WebContentsGetter& getter) {
  return DeAmpBodyHandler::Create(request, getter);
}

}  // namespace de_amp
