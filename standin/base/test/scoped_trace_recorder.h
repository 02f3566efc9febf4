// Collects the trace events written while it lives, for a test to read.
//
//   base::test::ScopedTraceRecorder trace;
//   controller.StartAutocomplete(input);
//   EXPECT_EQ(trace.Count("omnibox", "OmniboxController::StartAutocomplete"),
//             1u);
//
// Recorders do not nest (checked). Threading: events from any thread are
// collected under a lock; threads that trace must be done before the
// recorder goes.

#ifndef BASE_TEST_SCOPED_TRACE_RECORDER_H_
#define BASE_TEST_SCOPED_TRACE_RECORDER_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"

namespace base::test {

class ScopedTraceRecorder {
 public:
  struct Event {
    char phase;  // The trace format's letter: 'X', 'B', 'E', 'b', 'e'.
    std::string category;
    std::string name;
    bool operator==(const Event&) const = default;
  };

  ScopedTraceRecorder();
  ScopedTraceRecorder(const ScopedTraceRecorder&) = delete;
  ScopedTraceRecorder& operator=(const ScopedTraceRecorder&) = delete;
  ~ScopedTraceRecorder();

  std::vector<Event> events() const;
  // The events of `category` named `name`, in any phase.
  size_t Count(std::string_view category, std::string_view name) const;

 private:
  static void Sink(char phase,
                   std::string_view category,
                   std::string_view name);

  mutable Lock lock_;
  std::vector<Event> events_ GUARDED_BY(lock_);
};

}  // namespace base::test

#endif  // BASE_TEST_SCOPED_TRACE_RECORDER_H_
