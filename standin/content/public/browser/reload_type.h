// How a navigation reloads its entry; NONE for one that is no reload.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_RELOAD_TYPE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_RELOAD_TYPE_H_

namespace content {

enum class ReloadType {
  NONE,
  // From the cache where it is still fresh.
  NORMAL,
  BYPASSING_CACHE,
  // The entry's first request URL again, before its redirects.
  ORIGINAL_REQUEST_URL,
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_RELOAD_TYPE_H_
