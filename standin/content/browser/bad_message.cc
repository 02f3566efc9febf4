/*
 * Logs a renderer's breach with its process id and reason, then passes both to a single
 * process-wide hook if one is set.
 */
#include "content/browser/bad_message.h"

#include <utility>

#include "base/logging.h"
#include "base/no_destructor.h"
#include "content/public/browser/render_process_host.h"

namespace content::bad_message {

namespace {

ReceivedHook& Hook() {
  static base::NoDestructor<ReceivedHook> hook;
  return *hook;
}

}  // namespace

void ReceivedBadMessage(RenderProcessHost* host, BadMessageReason reason) {
  const int id = host ? host->GetID() : -1;
  LOG(ERROR) << "Terminating renderer " << id << " for bad IPC message, reason "
             << reason;
  // A null callback tests false and must not be run, so without a hook the log entry is the only
  // effect.
  if (Hook()) {
    Hook().Run(id, reason);
  }
}

void SetReceivedHookForTesting(ReceivedHook hook) {
  Hook() = std::move(hook);
}

}  // namespace content::bad_message
