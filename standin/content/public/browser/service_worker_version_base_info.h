// Which service worker asks the browser for an interface: its scope, its
// script, its version and the renderer process it runs in. The context of
// the binders of a service worker's interfaces.
//
// Threading: a value; copied freely.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_WORKER_VERSION_BASE_INFO_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_WORKER_VERSION_BASE_INFO_H_

#include <stdint.h>

#include "url/gurl.h"

namespace content {

struct ServiceWorkerVersionBaseInfo {
  GURL scope;
  GURL script_url;
  int64_t version_id = -1;
  // The id of its RenderProcessHost.
  int process_id = -1;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_WORKER_VERSION_BASE_INFO_H_
