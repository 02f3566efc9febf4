/*
 * Both clocks forward to the static time functions, so a time override reaches them too; each has
 * one shared instance, built on first use and never destroyed.
 */
#include "base/time/default_clock.h"

#include "base/no_destructor.h"
#include "base/time/default_tick_clock.h"

namespace base {

Time DefaultClock::Now() const {
  return Time::Now();
}

// static
DefaultClock* DefaultClock::GetInstance() {
  static NoDestructor<DefaultClock> instance;
  return instance.get();
}

TimeTicks DefaultTickClock::NowTicks() const {
  return TimeTicks::Now();
}

// static
const DefaultTickClock* DefaultTickClock::GetInstance() {
  static const NoDestructor<DefaultTickClock> instance;
  return instance.get();
}

}  // namespace base
