// What extensions' web-request observers are told of one request.
//
//   extensions::WebRequestInfo info;
//   info.url = GURL("https://a.test/");
//
// Threading: a plain value.

#ifndef STANDIN_EXTENSIONS_BROWSER_API_WEB_REQUEST_WEB_REQUEST_INFO_H_
#define STANDIN_EXTENSIONS_BROWSER_API_WEB_REQUEST_WEB_REQUEST_INFO_H_

#include "url/gurl.h"

namespace extensions {

struct WebRequestInfo {
  GURL url;
  // -1 for a request the browser process makes itself.
  int render_process_id = -1;
  bool is_navigation_request = false;
};

}  // namespace extensions

#endif  // STANDIN_EXTENSIONS_BROWSER_API_WEB_REQUEST_WEB_REQUEST_INFO_H_
