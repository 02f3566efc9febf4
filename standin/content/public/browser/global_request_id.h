// Names one resource request in the browser: the requesting process and its
// request id. Nothing here routes by it; observers receive it as given.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_GLOBAL_REQUEST_ID_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_GLOBAL_REQUEST_ID_H_

namespace content {

struct GlobalRequestID {
  int child_id = -1;
  int request_id = -1;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_GLOBAL_REQUEST_ID_H_
