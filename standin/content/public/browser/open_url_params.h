// What to open from a tab and how: the URL, its referrer and initiator, the
// disposition, the transition, and the extra request headers.
//
//   content::OpenURLParams params =
//       content::OpenURLParams::FromNavigationHandle(handle);
//   params.url = destination;
//   contents->OpenURL(params, {});
//
// Copyable value; the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_OPEN_URL_PARAMS_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_OPEN_URL_PARAMS_H_

#include <optional>
#include <string>
#include <vector>

#include "content/public/common/referrer.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace content {

class NavigationHandle;

struct OpenURLParams {
  OpenURLParams(const GURL& url,
                const Referrer& referrer,
                WindowOpenDisposition disposition,
                ui::PageTransition transition,
                bool is_renderer_initiated);
  OpenURLParams(const OpenURLParams&);
  OpenURLParams& operator=(const OpenURLParams&);
  ~OpenURLParams();

  // The navigation's URL, referrer, initiator, frame, transition, gesture
  // and redirect chain, opened in the current tab.
  static OpenURLParams FromNavigationHandle(NavigationHandle* handle);

  GURL url;
  Referrer referrer;
  std::optional<url::Origin> initiator_origin;
  // -1: the tab's main frame.
  int frame_tree_node_id = -1;
  WindowOpenDisposition disposition;
  ui::PageTransition transition;
  bool is_renderer_initiated;
  bool user_gesture = false;
  std::vector<GURL> redirect_chain;
  // Header lines, each ending in "\r\n".
  std::string extra_headers;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_OPEN_URL_PARAMS_H_
