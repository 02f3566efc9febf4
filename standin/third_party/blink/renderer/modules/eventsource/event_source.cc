/*
 * Moves an event source between connecting, open and closed, keeping its pool slot while it waits
 * to reconnect. Connect starts a load only if the site hooks agree. The loader's answers CHECK
 * that a load is running, and Reconnect CHECKs that a failure has asked for one.
 */
#include "third_party/blink/renderer/modules/eventsource/event_source.h"

#include "base/check.h"

namespace blink {

EventSource::EventSource(ExecutionContext* context, const GURL& url)
    : context_(context), url_(url) {
  Connect();
}

EventSource::~EventSource() = default;

void EventSource::Connect() {
  CHECK(context_);
  if (!GetVremmingSiteHooks().TakePoolSlotForConnect(
          *context_, ConnectionPoolKind::kEventSource, pool_slot_)) {
    AbortConnectionAttempt();
    return;
  }
  has_loader_ = true;
}

void EventSource::AbortConnectionAttempt() {
  has_loader_ = false;
  state_ = kClosed;
  events_.push_back("error");
}

void EventSource::close() {
  // Closing dispatches no event, unlike a failure, and clears the pending flag, so the reconnect
  // timer must not fire afterwards.
  state_ = kClosed;
  has_loader_ = false;
  reconnect_pending_ = false;
  pool_slot_.reset();
}

void EventSource::DidReceiveResponse() {
  CHECK(has_loader_);
  state_ = kOpen;
  events_.push_back("open");
}

void EventSource::DidFail(bool reconnect) {
  CHECK(has_loader_);
  has_loader_ = false;
  if (reconnect) {
    state_ = kConnecting;
    reconnect_pending_ = true;
    events_.push_back("error");
  } else {
    AbortConnectionAttempt();
  }
  // A failure that will reconnect is in kConnecting and keeps its slot; a final one is kClosed and
  // frees it.
  ReleasePoolSlotIfClosed();
}

void EventSource::DidFailRedirectCheck() {
  CHECK(has_loader_);
  AbortConnectionAttempt();
  ReleasePoolSlotIfClosed();
}

void EventSource::Reconnect() {
  CHECK(reconnect_pending_);
  reconnect_pending_ = false;
  Connect();
}

void EventSource::ReleasePoolSlotIfClosed() {
  if (state_ == kClosed) {
    pool_slot_.reset();
  }
}

}  // namespace blink
