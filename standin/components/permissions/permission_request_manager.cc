/*
 * Takes a tab's requests through queued_ and showing_ to their answer and their end. AddRequest()
 * shows a request at once if no prompt is up; the four buttons share Finalize(), which empties
 * showing_, decides, finishes and moves on. Both lists hold bare pointers, and owned_ holds just
 * the requests handed over by unique_ptr, which Finish() erases.
 */
#include "components/permissions/permission_request_manager.h"

#include <utility>

#include "base/check.h"
#include "components/permissions/permission_request.h"

namespace permissions {

namespace {

// Either order counts, camera first or microphone first; two cameras are no pair.
bool IsMediaPair(const PermissionRequest& a, const PermissionRequest& b) {
  const RequestType types[] = {a.request_type(), b.request_type()};
  return a.requesting_origin() == b.requesting_origin() &&
         ((types[0] == RequestType::kCameraStream &&
           types[1] == RequestType::kMicStream) ||
          (types[0] == RequestType::kMicStream &&
           types[1] == RequestType::kCameraStream));
}

}  // namespace

PermissionRequestManager::PermissionRequestManager(
    content::WebContents* contents)
    : content::WebContentsUserData<PermissionRequestManager>(*contents) {}

PermissionRequestManager::~PermissionRequestManager() {
  // Queued requests go behind the shown ones, so they are cancelled in the order they were asked.
  for (PermissionRequest* request : queued_) {
    showing_.push_back(request);
  }
  queued_.clear();
  for (PermissionRequest* request : std::exchange(showing_, {})) {
    request->Cancelled();
    Finish(request);
  }
}

void PermissionRequestManager::AddRequest(
    std::unique_ptr<PermissionRequest> request) {
  DCHECK(request);
  PermissionRequest* raw = request.get();
  owned_[raw] = std::move(request);
  AddRequest(raw);
}

void PermissionRequestManager::Finish(PermissionRequest* request) {
  request->RequestFinished();
  // The pointer serves only as a key here, since the callback may have deleted a request that is
  // not owned; erase() finds nothing for such a request.
  owned_.erase(request);
}

void PermissionRequestManager::AddRequest(PermissionRequest* request) {
  DCHECK(request);
  // A page asks for camera and microphone in one go: the second joins the
  // prompt of the first.
  if (showing_.size() == 1 && queued_.empty() &&
      IsMediaPair(*showing_.front(), *request)) {
    showing_.push_back(request);
    return;
  }
  queued_.push_back(request);
  if (!IsRequestInProgress()) {
    ShowNext();
  }
}

void PermissionRequestManager::Accept() {
  Finalize([](PermissionRequest* r) { r->PermissionGranted(false); });
}

void PermissionRequestManager::AcceptThisTime() {
  Finalize([](PermissionRequest* r) { r->PermissionGranted(true); });
}

void PermissionRequestManager::Deny() {
  Finalize([](PermissionRequest* r) { r->PermissionDenied(); });
}

void PermissionRequestManager::Dismiss() {
  Finalize([](PermissionRequest* r) { r->Cancelled(); });
}

template <typename Decide>
void PermissionRequestManager::Finalize(Decide decide) {
  DCHECK(IsRequestInProgress());
  // Taken out first: a callback may add a request or delete its own.
  std::vector<PermissionRequest*> shown = std::exchange(showing_, {});
  // With camera and microphone shown, both are decided before either is finished.
  for (PermissionRequest* request : shown) {
    decide(request);
  }
  for (PermissionRequest* request : shown) {
    Finish(request);
  }
  // If a callback added a request, AddRequest() found showing_ empty and has already shown the
  // next one. Another ShowNext() would then put an unrelated request into the same prompt.
  if (!IsRequestInProgress()) {
    ShowNext();
  }
}

void PermissionRequestManager::ShowNext() {
  if (queued_.empty()) {
    return;
  }
  showing_.push_back(queued_.front());
  queued_.pop_front();
  // A camera and a microphone request queued side by side behind a geolocation prompt come up
  // together; with another request between them they show apart.
  if (!queued_.empty() && IsMediaPair(*showing_.front(), *queued_.front())) {
    showing_.push_back(queued_.front());
    queued_.pop_front();
  }
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(PermissionRequestManager);

}  // namespace permissions
