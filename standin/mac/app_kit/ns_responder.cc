/*
 * Passes the question along the chain by recursion until an override answers or next_ is null.
 */
#include "mac/app_kit/ns_responder.h"

const NSResponder* NSResponder::validRequestorForSendType(
    const std::optional<std::string>& send_type,
    const std::optional<std::string>& return_type) const {
  return next_ ? next_->validRequestorForSendType(send_type, return_type)
               : nullptr;
}
