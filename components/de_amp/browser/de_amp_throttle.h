// Where the browser client gets the de-AMP handler for a tab's main-frame
// request: the body sniffer's handler, made only while de-AMP is on.
//
//   if (auto handler = DeAmpThrottle::MaybeCreateThrottleFor(request, getter))
//     sniffer->AddHandler(std::move(handler));
//
// Threading: the sequence the request's throttles are made on.

#ifndef COMPONENTS_DE_AMP_BROWSER_DE_AMP_THROTTLE_H_
#define COMPONENTS_DE_AMP_BROWSER_DE_AMP_THROTTLE_H_

#include <memory>

#include "components/body_sniffer/body_handler.h"
#include "components/de_amp/browser/de_amp_body_handler.h"
#include "services/network/public/cpp/resource_request.h"

namespace de_amp {

class DeAmpThrottle {
 public:
  DeAmpThrottle() = delete;

  // None unless the tab exists, the feature "PelvaDeAMP" is on and its
  // profile has "pelva.de_amp.enabled".
  static std::unique_ptr<body_sniffer::BodyHandler> MaybeCreateThrottleFor(
      const network::ResourceRequest& request,
      const DeAmpBodyHandler::WebContentsGetter& getter);
};

}  // namespace de_amp

#endif  // COMPONENTS_DE_AMP_BROWSER_DE_AMP_THROTTLE_H_
