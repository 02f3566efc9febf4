// A source of wall-clock time that code can be handed instead of calling
// Time::Now() directly, so tests can control it.
//
//   explicit Expirations(const base::Clock* clock = base::DefaultClock::GetInstance());
//
// Threading: implementations say; DefaultClock is safe anywhere.

#ifndef BASE_TIME_CLOCK_H_
#define BASE_TIME_CLOCK_H_

#include "base/time/time.h"

namespace base {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Time Now() const = 0;
};

}  // namespace base

#endif  // BASE_TIME_CLOCK_H_
