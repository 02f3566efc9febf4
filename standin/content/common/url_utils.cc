/*
 * Judges a redirect by its target's validity and scheme; the source URL matters only for file
 * targets.
 */
#include "content/public/common/url_utils.h"

#include "url/gurl.h"

namespace content {

bool IsSafeRedirectTarget(const GURL& from_url, const GURL& to_url) {
  if (!to_url.is_valid()) {
    return false;
  }
  if (to_url.SchemeIsHTTPOrHTTPS() || to_url.SchemeIs("ws") ||
      to_url.SchemeIs("wss")) {
    return true;
  }
  // A web page cannot redirect to file, and remaining schemes such as data are refused.
  return to_url.SchemeIsFile() && from_url.SchemeIsFile();
}

}  // namespace content
