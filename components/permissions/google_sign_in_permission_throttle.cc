/*
 * Holds a tab's navigation to a Google sign-in page until the user has answered a prompt.
 * MaybeCreateThrottleFor() picks the requests concerned, and WillStartRequest() runs
 * CheckGoogleSignInPermission(), which sets the defer flag when it prompts. The answer reaches
 * OnPermissionStatus() either during that call, where it clears the flag, or later, where it
 * resumes the request if the tab still has the same pending navigation. ReloadOpenerIfGranted() is
 * a separate answer handler, for popups.
 */
#include "components/permissions/google_sign_in_permission_throttle.h"

#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "components/permissions/google_sign_in_permission_util.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/permission_controller.h"
#include "content/public/browser/permission_request_description.h"
#include "content/public/browser/reload_type.h"
#include "content/public/browser/web_contents.h"

namespace google_sign_in_permission {
namespace {

constexpr int kMainFrameResourceType = 0;

// What the tab is navigating to: its pending entry's id, 0 without one. An
// id, unlike the entry's address, is never reused by a later entry.
int NavigationMarker(content::WebContents* contents) {
  content::NavigationEntry* pending =
      contents->GetController().GetPendingEntry();
  return pending ? pending->GetUniqueID() : 0;
}

}  // namespace

// False has three meanings: denied, page not loaded yet, or a prompt under way. `callback` is used
// in the last case alone and is otherwise dropped unrun.
bool CheckGoogleSignInPermission(content::WebContents* contents,
                                 bool* defer,
                                 PermissionCallback callback) {
  content::PermissionController* controller =
      contents->GetBrowserContext()->GetPermissionController();
  // Until a navigation commits, the primary main frame still shows the page that started it, so
  // the status and the prompt concern that page.
  content::RenderFrameHost* frame = contents->GetPrimaryMainFrame();
  switch (controller->GetPermissionStatusForCurrentDocument(
      blink::PermissionType::PELVA_GOOGLE_SIGN_IN, frame)) {
    case blink::mojom::PermissionStatus::GRANTED:
      return true;
    case blink::mojom::PermissionStatus::DENIED:
      return false;
    case blink::mojom::PermissionStatus::ASK:
      break;
  }
  // No prompt before the page has loaded: the cookie view still keeps the
  // sign-in's cookies from the site.
  if (!contents->IsDocumentOnLoadCompletedInPrimaryMainFrame()) {
    return false;
  }
  // Set before the prompt is requested: an answer given inside that call clears the flag, and
  // setting it afterwards would hold the request with nothing left to resume it.
  if (defer) {
    *defer = true;
  }
  controller->RequestPermissionsFromCurrentDocument(
      frame,
      content::PermissionRequestDescription(
          blink::PermissionType::PELVA_GOOGLE_SIGN_IN, /*user_gesture=*/true),
      std::move(callback));
  return false;
}

void ReloadOpenerIfGranted(
    base::WeakPtr<content::WebContents> opener,
    const std::vector<blink::mojom::PermissionStatus>& statuses) {
  // The opener may be gone by the time the user answers, and front() needs a non-empty list.
  if (opener && !statuses.empty() &&
      statuses.front() == blink::mojom::PermissionStatus::GRANTED) {
    opener->GetController().Reload(content::ReloadType::NORMAL,
                                   /*check_for_repost=*/true);
  }
}

// static
std::unique_ptr<blink::URLLoaderThrottle>
GoogleSignInPermissionThrottle::MaybeCreateThrottleFor(
    const network::ResourceRequest& request,
    const WebContentsGetter& wc_getter) {
  if (!base::FeatureList::IsEnabled(kPelvaGoogleSignInPermission) ||
      request.resource_type != kMainFrameResourceType ||
      !IsGoogleAuthRequest(request.url, GetRequestInitiatingUrl(request))) {
    return nullptr;
  }
  return std::make_unique<GoogleSignInPermissionThrottle>(wc_getter);
}

GoogleSignInPermissionThrottle::GoogleSignInPermissionThrottle(
    const WebContentsGetter& wc_getter)
    : wc_getter_(wc_getter) {}

GoogleSignInPermissionThrottle::~GoogleSignInPermissionThrottle() = default;

void GoogleSignInPermissionThrottle::WillStartRequest(
    network::ResourceRequest* request,
    bool* defer) {
  content::WebContents* contents = wc_getter_ ? wc_getter_.Run() : nullptr;
  if (!contents) {
    return;
  }
  starting_defer_ = defer;
  // The throttle may go with its request before the user answers.
  CheckGoogleSignInPermission(
      contents, defer,
      base::BindOnce(&GoogleSignInPermissionThrottle::OnPermissionStatus,
                     weak_factory_.GetWeakPtr(), NavigationMarker(contents)));
  // The flag belongs to the caller and must not be touched after this call. Null also tells
  // OnPermissionStatus() that a later answer has to resume the request.
  starting_defer_ = nullptr;
}

void GoogleSignInPermissionThrottle::OnPermissionStatus(
    int navigation_marker,
    const std::vector<blink::mojom::PermissionStatus>& statuses) {
  if (starting_defer_) {
    // Answered before the request was held back: it need not be.
    *starting_defer_ = false;
    return;
  }
  content::WebContents* contents = wc_getter_ ? wc_getter_.Run() : nullptr;
  // The status itself is not read, so a denial resumes the request too. A marker of 0 at the start
  // and 12 now means that another navigation is pending, and nothing is resumed.
  if (contents && NavigationMarker(contents) == navigation_marker &&
      delegate_) {
    delegate_->Resume();
  }
}

}  // namespace google_sign_in_permission
