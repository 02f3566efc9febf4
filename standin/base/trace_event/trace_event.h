// Trace events. No tracing service runs here: an event is only handed to the
// recorder a test installs (base/test/scoped_trace_recorder.h), by category,
// name and phase. The macros type-check their arguments without evaluating
// them, so tracing can never change behaviour; the category and name are
// plain texts.
//
//   TRACE_EVENT0("pelva.adblock", "MakeEngineWithRules");
//   TRACE_EVENT_BEGIN1("pelva.adblock", "ApplyRules", "url", url.spec());

#ifndef BASE_TRACE_EVENT_TRACE_EVENT_H_
#define BASE_TRACE_EVENT_TRACE_EVENT_H_

#include <string_view>

namespace base::trace_event_internal {

// The phase letters of the trace format.
inline constexpr char kPhaseComplete = 'X';
inline constexpr char kPhaseBegin = 'B';
inline constexpr char kPhaseEnd = 'E';
inline constexpr char kPhaseAsyncBegin = 'b';
inline constexpr char kPhaseAsyncEnd = 'e';

// Hands the event to the installed recorder; does nothing without one.
void AddTraceEvent(char phase,
                   std::string_view category,
                   std::string_view name);

// The recorder's entry; null removes it. Any thread may add events.
using TraceEventSink = void (*)(char phase,
                                std::string_view category,
                                std::string_view name);
void SetTraceEventSink(TraceEventSink sink);

// Never defined: only named in unevaluated operands.
template <typename... Args>
int Swallow(const Args&...);

}  // namespace base::trace_event_internal

#define INTERNAL_TRACE_EVENT_UNUSED(...) \
  static_cast<void>(sizeof(::base::trace_event_internal::Swallow(__VA_ARGS__)))

#define INTERNAL_TRACE_EVENT_ADD(phase, category, name, ...)    \
  static_cast<void>((                                           \
      ::base::trace_event_internal::AddTraceEvent(              \
          ::base::trace_event_internal::phase, category, name), \
      INTERNAL_TRACE_EVENT_UNUSED(category, name __VA_OPT__(, ) __VA_ARGS__)))

#define TRACE_EVENT(category, name, ...)             \
  INTERNAL_TRACE_EVENT_ADD(kPhaseComplete, category, \
                           name __VA_OPT__(, ) __VA_ARGS__)
#define TRACE_EVENT0(category, name) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseComplete, category, name)
#define TRACE_EVENT1(category, name, arg1_name, arg1_val) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseComplete, category, name, arg1_name, arg1_val)
#define TRACE_EVENT2(category, name, arg1_name, arg1_val, arg2_name, arg2_val) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseComplete, category, name, arg1_name,          \
                           arg1_val, arg2_name, arg2_val)

#define TRACE_EVENT_BEGIN(category, name, ...)    \
  INTERNAL_TRACE_EVENT_ADD(kPhaseBegin, category, \
                           name __VA_OPT__(, ) __VA_ARGS__)
#define TRACE_EVENT_BEGIN0(category, name) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseBegin, category, name)
#define TRACE_EVENT_BEGIN1(category, name, arg1_name, arg1_val) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseBegin, category, name, arg1_name, arg1_val)
// Ends the category's innermost begun event: it names none.
#define TRACE_EVENT_END(category, ...) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseEnd, category, "" __VA_OPT__(, ) __VA_ARGS__)
#define TRACE_EVENT_END0(category, name) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseEnd, category, name)
#define TRACE_EVENT_END1(category, name, arg1_name, arg1_val) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseEnd, category, name, arg1_name, arg1_val)

#define TRACE_ID_LOCAL(id) (id)
#define TRACE_EVENT_NESTABLE_ASYNC_BEGIN0(category, name, id) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseAsyncBegin, category, name, id)
#define TRACE_EVENT_NESTABLE_ASYNC_BEGIN1(category, name, id, arg1_name,    \
                                          arg1_val)                         \
  INTERNAL_TRACE_EVENT_ADD(kPhaseAsyncBegin, category, name, id, arg1_name, \
                           arg1_val)
#define TRACE_EVENT_NESTABLE_ASYNC_END0(category, name, id) \
  INTERNAL_TRACE_EVENT_ADD(kPhaseAsyncEnd, category, name, id)
#define TRACE_EVENT_NESTABLE_ASYNC_END1(category, name, id, arg1_name,    \
                                        arg1_val)                         \
  INTERNAL_TRACE_EVENT_ADD(kPhaseAsyncEnd, category, name, id, arg1_name, \
                           arg1_val)

#endif  // BASE_TRACE_EVENT_TRACE_EVENT_H_
