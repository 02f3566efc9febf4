// Asks the user before a tab's page sends it to another site's Google
// sign-in: the top-level navigation waits for the prompt's answer, whatever
// it is, and then goes on. The cookie view enforces the answer.
//
//   if (auto throttle = GoogleSignInPermissionThrottle::MaybeCreateThrottleFor(
//           request, wc_getter))
//     throttles.push_back(std::move(throttle));
//
// CheckGoogleSignInPermission() is the check itself; the client's new-window
// hook also uses it for popups.
//
// Threading: the UI thread.

#ifndef COMPONENTS_PERMISSIONS_GOOGLE_SIGN_IN_PERMISSION_THROTTLE_H_
#define COMPONENTS_PERMISSIONS_GOOGLE_SIGN_IN_PERMISSION_THROTTLE_H_

#include <memory>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/permission_controller_delegate.h"
#include "third_party/blink/public/common/loader/url_loader_throttle.h"

namespace content {
class WebContents;
}

namespace google_sign_in_permission {

using PermissionCallback = content::PermissionControllerDelegate::StatusesCallback;

// True: go ahead now (granted). Denied: false. At ask, on a loaded page:
// sets `*defer` (when given), prompts, hands `callback` the answer and
// returns false; before the page has loaded: false without a prompt.
bool CheckGoogleSignInPermission(content::WebContents* contents,
                                 bool* defer,
                                 PermissionCallback callback);

// The answer to a popup's prompt: a grant reloads the opener, so that its
// page can start the sign-in again.
void ReloadOpenerIfGranted(
    base::WeakPtr<content::WebContents> opener,
    const std::vector<blink::mojom::PermissionStatus>& statuses);

class GoogleSignInPermissionThrottle : public blink::URLLoaderThrottle {
 public:
  using WebContentsGetter = content::ContentBrowserClient::WebContentsGetter;

  // Null unless the feature is on and `request` is a main-frame request that
  // starts another site's sign-in.
  static std::unique_ptr<blink::URLLoaderThrottle> MaybeCreateThrottleFor(
      const network::ResourceRequest& request,
      const WebContentsGetter& wc_getter);

  explicit GoogleSignInPermissionThrottle(const WebContentsGetter& wc_getter);
  GoogleSignInPermissionThrottle(const GoogleSignInPermissionThrottle&) =
      delete;
  GoogleSignInPermissionThrottle& operator=(
      const GoogleSignInPermissionThrottle&) = delete;
  ~GoogleSignInPermissionThrottle() override;

  // blink::URLLoaderThrottle:
  void WillStartRequest(network::ResourceRequest* request,
                        bool* defer) override;

 private:
  // Resumes the request unless the tab is gone or navigated meanwhile.
  void OnPermissionStatus(
      int navigation_marker,
      const std::vector<blink::mojom::PermissionStatus>& statuses);

  const WebContentsGetter wc_getter_;
  // While WillStartRequest runs: its defer flag, cleared by an answer that
  // comes at once.
  bool* starting_defer_ = nullptr;
  base::WeakPtrFactory<GoogleSignInPermissionThrottle> weak_factory_{this};
};

}  // namespace google_sign_in_permission

#endif  // COMPONENTS_PERMISSIONS_GOOGLE_SIGN_IN_PERMISSION_THROTTLE_H_
