/*
 * Collects trace events from any thread into a vector that a test can read or count. The sink is a
 * plain function, so it reaches the live recorder through g_recorder, which is set before the sink
 * is installed and cleared after it is removed.
 */
#include "base/test/scoped_trace_recorder.h"

#include <atomic>

#include "base/check.h"
#include "base/trace_event/trace_event.h"

namespace base::test {

namespace {
std::atomic<ScopedTraceRecorder*> g_recorder{nullptr};
}  // namespace

ScopedTraceRecorder::ScopedTraceRecorder() {
  ScopedTraceRecorder* expected = nullptr;
  CHECK(g_recorder.compare_exchange_strong(expected, this))
      << "ScopedTraceRecorder does not nest";
  trace_event_internal::SetTraceEventSink(&ScopedTraceRecorder::Sink);
}

ScopedTraceRecorder::~ScopedTraceRecorder() {
  trace_event_internal::SetTraceEventSink(nullptr);
  g_recorder.store(nullptr);
}

// static
void ScopedTraceRecorder::Sink(char phase,
                               std::string_view category,
                               std::string_view name) {
  ScopedTraceRecorder* self = g_recorder.load();
  if (!self) {
    return;
  }
  AutoLock guard(self->lock_);
  // The views are copied into strings because the recorded events must outlive this call.
  self->events_.push_back({phase, std::string(category), std::string(name)});
}

std::vector<ScopedTraceRecorder::Event> ScopedTraceRecorder::events() const {
  AutoLock guard(lock_);
  return events_;
}

size_t ScopedTraceRecorder::Count(std::string_view category,
                                  std::string_view name) const {
  AutoLock guard(lock_);
  size_t count = 0;
  for (const Event& event : events_) {
    // The comparison adds 1 for a match and 0 otherwise; the phase is ignored, so a 'B' and 'E'
    // pair counts as 2.
    count += event.category == category && event.name == name;
  }
  return count;
}

}  // namespace base::test
