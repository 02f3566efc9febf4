// Contract checks of the engine. The engine depends on no platform code, so it
// carries its own CHECK: a broken contract (invalid UTF-8 in a query, two calls
// overlapping on one engine, a page query before the domain resolver is
// installed) ends the process with a message naming the condition, instead of
// letting the engine run on with state it cannot trust.
//
// Thread-safe; the failure path writes to stderr and aborts.

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_CHECK_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_CHECK_H_

namespace adblock::internal {

[[noreturn]] void CheckFailed(const char* condition,
                              const char* file,
                              int line);

}  // namespace adblock::internal

#define ADBLOCK_CHECK(condition)                                        \
  do {                                                                  \
    if (!(condition)) [[unlikely]]                                      \
      ::adblock::internal::CheckFailed(#condition, __FILE__, __LINE__); \
  } while (0)

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_CHECK_H_
