// A page's EventSource, without the network: each connect (the first and
// every reconnection) runs the checks made before loading, the embedder's
// per-site pool among them, and either starts a load or aborts the attempt
// at once (no loader, CLOSED, an "error" event). Tests play the loader's
// answers and the reconnect timer.
//
//   blink::EventSource source(&window, GURL("https://a.com/feed"));
//   source.readyState();  // kConnecting, or kClosed when refused
//
// Threading: the context's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_EVENTSOURCE_EVENT_SOURCE_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_EVENTSOURCE_EVENT_SOURCE_H_

#include <memory>
#include <string>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"
#include "url/gurl.h"

namespace blink {

class ExecutionContext;

class EventSource {
 public:
  enum State { kConnecting = 0, kOpen = 1, kClosed = 2 };

  // Connects at once. `context` outlives the source.
  EventSource(ExecutionContext* context, const GURL& url);
  EventSource(const EventSource&) = delete;
  EventSource& operator=(const EventSource&) = delete;
  ~EventSource();

  State readyState() const { return state_; }
  bool has_loader() const { return has_loader_; }
  // The event types dispatched at the source, in order.
  const std::vector<std::string>& dispatched_events() const { return events_; }
  bool holds_pool_slot() const { return pool_slot_ != nullptr; }

  void close();

  // The loader's answers.
  void DidReceiveResponse();
  // `reconnect`: the failure schedules a reconnection (the source waits in
  // CONNECTING); otherwise it closes.
  void DidFail(bool reconnect);
  void DidFailRedirectCheck();
  // The reconnect timer fired.
  void Reconnect();

 private:
  void Connect();
  void AbortConnectionAttempt();
  void ReleasePoolSlotIfClosed();

  raw_ptr<ExecutionContext> context_;
  const GURL url_;
  State state_ = kConnecting;
  bool has_loader_ = false;
  bool reconnect_pending_ = false;
  std::vector<std::string> events_;
  std::unique_ptr<ConnectionPoolSlot> pool_slot_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_EVENTSOURCE_EVENT_SOURCE_H_
