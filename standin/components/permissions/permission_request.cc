/*
 * Carries a prompt's answer back to whoever asked. The three answer methods each pick a
 * PermissionDecision and go through Decide() to the decided callback, while RequestFinished() runs
 * the finished callback on its own. Deciding does not finish a request, so the caller answers
 * first and calls RequestFinished() last, as the request may be gone afterwards.
 */
#include "components/permissions/permission_request.h"

#include <utility>

namespace permissions {

// The class defaults hold here: no gesture, an empty embedding origin and automatic embargo on.
PermissionRequest::PermissionRequest(const GURL& requesting_origin,
                                     RequestType request_type,
                                     DecidedCallback decided,
                                     base::OnceClosure finished)
    : requesting_origin_(requesting_origin),
      request_type_(request_type),
      decided_(std::move(decided)),
      finished_(std::move(finished)) {}

PermissionRequest::PermissionRequest(const PermissionRequestData& data,
                                     DecidedCallback decided,
                                     base::OnceClosure finished,
                                     bool uses_automatic_embargo)
    : requesting_origin_(data.requesting_origin),
      request_type_(data.request_type),
      has_gesture_(data.user_gesture),
      embedding_origin_(data.embedding_origin),
      uses_automatic_embargo_(uses_automatic_embargo),
      decided_(std::move(decided)),
      finished_(std::move(finished)) {}

PermissionRequest::~PermissionRequest() = default;

// The embedding origin and the gesture take no part, so the same question under two embedding
// origins is still a duplicate.
bool PermissionRequest::IsDuplicateOf(const PermissionRequest* other) const {
  return request_type_ == other->request_type_ &&
         requesting_origin_ == other->requesting_origin_;
}

std::u16string PermissionRequest::GetMessageTextFragment() const {
  return std::u16string();
}

void PermissionRequest::PermissionGranted(bool is_one_time) {
  Decide(is_one_time ? PermissionDecision::kAllowThisTime
                     : PermissionDecision::kAllow);
}

void PermissionRequest::PermissionDenied() {
  Decide(PermissionDecision::kDeny);
}

void PermissionRequest::Cancelled() {
  Decide(PermissionDecision::kNone);
}

void PermissionRequest::RequestFinished() {
  // The callback may delete this request: nothing of it is read after.
  base::OnceClosure finished = std::move(finished_);
  // A second call finds the moved-out closure null and does nothing.
  if (finished) {
    std::move(finished).Run();
  }
}

void PermissionRequest::Decide(PermissionDecision decision) {
  // A null callback is allowed: the answer is then dropped.
  if (decided_) {
    decided_.Run(decision);
  }
}

}  // namespace permissions
