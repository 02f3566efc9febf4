/*
 * Forwards trace events to a single process-wide function pointer, held in an atomic so that one
 * thread can swap it while others add events.
 */
#include "base/trace_event/trace_event.h"

#include <atomic>

namespace base::trace_event_internal {
namespace {

std::atomic<TraceEventSink> g_sink{nullptr};

}  // namespace

void AddTraceEvent(char phase,
                   std::string_view category,
                   std::string_view name) {
  // Loading once means the pointer tested is the pointer called, even if it is removed in between.
  if (TraceEventSink sink = g_sink.load(std::memory_order_acquire)) {
    sink(phase, category, name);
  }
}

void SetTraceEventSink(TraceEventSink sink) {
  g_sink.store(sink, std::memory_order_release);
}

}  // namespace base::trace_event_internal
