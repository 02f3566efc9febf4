// A tab's queue of permission requests and the delegate of the prompt that
// shows the front of it. The prompt's answer reaches every shown request's
// decided callback, then its finished callback, and the next request shows.
//
//   PermissionRequestManager::CreateForWebContents(contents);
//   auto* manager = PermissionRequestManager::FromWebContents(contents);
//   manager->AddRequest(request);  // shown at once when nothing else is
//   manager->Accept();             // request->PermissionGranted(false)
//
// A camera and a microphone request from one origin, asked one after the
// other, show as one prompt.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_MANAGER_H_
#define STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_MANAGER_H_

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "components/permissions/permission_prompt.h"
#include "content/public/browser/web_contents_user_data.h"

namespace permissions {

class PermissionRequest;

class PermissionRequestManager
    : public PermissionPrompt::Delegate,
      public content::WebContentsUserData<PermissionRequestManager> {
 public:
  PermissionRequestManager(const PermissionRequestManager&) = delete;
  PermissionRequestManager& operator=(const PermissionRequestManager&) =
      delete;
  // Requests still waiting are cancelled and finished: the tab is gone.
  ~PermissionRequestManager() override;

  // `request` must stay alive until its finished callback runs.
  void AddRequest(PermissionRequest* request);
  // The manager owns `request`: it is deleted right after its finished
  // callback, also when the tab closes first.
  void AddRequest(std::unique_ptr<PermissionRequest> request);

  // A prompt is up.
  bool IsRequestInProgress() const { return !showing_.empty(); }
  // Requests wait behind the prompt.
  bool has_pending_requests() const { return !queued_.empty(); }

  // PermissionPrompt::Delegate: the shown requests (empty without a prompt).
  const std::vector<PermissionRequest*>& Requests() override {
    return showing_;
  }

  // The prompt's buttons. REQUIRES: IsRequestInProgress().
  void Accept();
  void AcceptThisTime();
  void Deny();
  void Dismiss();

 private:
  friend class content::WebContentsUserData<PermissionRequestManager>;
  explicit PermissionRequestManager(content::WebContents* contents);

  // Runs `decide` on every shown request, finishes them and shows what
  // waits next.
  template <typename Decide>
  void Finalize(Decide decide);
  void ShowNext();
  // Runs the finished callback, then deletes the request when owned.
  void Finish(PermissionRequest* request);

  std::vector<PermissionRequest*> showing_;
  std::deque<PermissionRequest*> queued_;
  std::map<PermissionRequest*, std::unique_ptr<PermissionRequest>> owned_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_REQUEST_MANAGER_H_
