// A renderer broke the browser's contract: the reason is logged and the
// process is treated as compromised (its host is told; tests can watch).
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_BROWSER_BAD_MESSAGE_H_
#define STANDIN_CONTENT_BROWSER_BAD_MESSAGE_H_

#include "base/functional/callback.h"

namespace content {

class RenderProcessHost;

namespace bad_message {

enum BadMessageReason {
  RFH_INVALID_WEB_UI_CONTROLLER = 221,
};

void ReceivedBadMessage(RenderProcessHost* host, BadMessageReason reason);

// Runs for every bad message with the process id (-1 without a host) and
// the reason; null removes it.
using ReceivedHook = base::RepeatingCallback<void(int, BadMessageReason)>;
void SetReceivedHookForTesting(ReceivedHook hook);

}  // namespace bad_message

}  // namespace content

#endif  // STANDIN_CONTENT_BROWSER_BAD_MESSAGE_H_
