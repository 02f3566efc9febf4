// Trace events compile to nothing here: no tracing service runs. The macros
// accept and type-check the category, name and arguments without evaluating
// them, so tracing can never change behaviour.
//
//   TRACE_EVENT0("pelva.adblock", "MakeEngineWithRules");
//   TRACE_EVENT_BEGIN1("pelva.adblock", "ApplyRules", "url", url.spec());

#ifndef BASE_TRACE_EVENT_TRACE_EVENT_H_
#define BASE_TRACE_EVENT_TRACE_EVENT_H_

namespace base::trace_event_internal {

// Never defined: only named in unevaluated operands.
template <typename... Args>
int Swallow(const Args&...);

}  // namespace base::trace_event_internal

#define INTERNAL_TRACE_EVENT_UNUSED(...) \
  static_cast<void>(sizeof(::base::trace_event_internal::Swallow(__VA_ARGS__)))

#define TRACE_EVENT(category, name, ...) \
  INTERNAL_TRACE_EVENT_UNUSED(category, name __VA_OPT__(, ) __VA_ARGS__)
#define TRACE_EVENT0(category, name) INTERNAL_TRACE_EVENT_UNUSED(category, name)
#define TRACE_EVENT1(category, name, arg1_name, arg1_val) \
  INTERNAL_TRACE_EVENT_UNUSED(category, name, arg1_name, arg1_val)
#define TRACE_EVENT2(category, name, arg1_name, arg1_val, arg2_name, arg2_val) \
  INTERNAL_TRACE_EVENT_UNUSED(category, name, arg1_name, arg1_val, arg2_name,  \
                              arg2_val)

#define TRACE_EVENT_BEGIN(category, name, ...) \
  TRACE_EVENT(category, name __VA_OPT__(, ) __VA_ARGS__)
#define TRACE_EVENT_BEGIN0(category, name) TRACE_EVENT0(category, name)
#define TRACE_EVENT_BEGIN1(category, name, arg1_name, arg1_val) \
  TRACE_EVENT1(category, name, arg1_name, arg1_val)
#define TRACE_EVENT_END(category, ...) \
  INTERNAL_TRACE_EVENT_UNUSED(category __VA_OPT__(, ) __VA_ARGS__)
#define TRACE_EVENT_END0(category, name) TRACE_EVENT0(category, name)
#define TRACE_EVENT_END1(category, name, arg1_name, arg1_val) \
  TRACE_EVENT1(category, name, arg1_name, arg1_val)

#define TRACE_ID_LOCAL(id) (id)
#define TRACE_EVENT_NESTABLE_ASYNC_BEGIN0(category, name, id) \
  INTERNAL_TRACE_EVENT_UNUSED(category, name, id)
#define TRACE_EVENT_NESTABLE_ASYNC_BEGIN1(category, name, id, arg1_name, \
                                          arg1_val)                      \
  INTERNAL_TRACE_EVENT_UNUSED(category, name, id, arg1_name, arg1_val)
#define TRACE_EVENT_NESTABLE_ASYNC_END0(category, name, id) \
  INTERNAL_TRACE_EVENT_UNUSED(category, name, id)
#define TRACE_EVENT_NESTABLE_ASYNC_END1(category, name, id, arg1_name, \
                                        arg1_val)                      \
  INTERNAL_TRACE_EVENT_UNUSED(category, name, id, arg1_name, arg1_val)

#endif  // BASE_TRACE_EVENT_TRACE_EVENT_H_
