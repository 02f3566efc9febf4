// Which URLs a network redirect may lead to.

#ifndef STANDIN_CONTENT_PUBLIC_COMMON_URL_UTILS_H_
#define STANDIN_CONTENT_PUBLIC_COMMON_URL_UTILS_H_

class GURL;

namespace content {

// Web schemes (http, https, ws, wss) always; file: only from file:; nothing
// else (data:, javascript:, about:, the browser's own pages, extensions).
bool IsSafeRedirectTarget(const GURL& from_url, const GURL& to_url);

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_COMMON_URL_UTILS_H_
