// Measures time since construction (or the last reset), on TimeTicks.
//
//   base::ElapsedTimer timer;
//   DoWork();
//   base::UmaHistogramTimes("Tessal.Work", timer.Elapsed());

#ifndef BASE_TIMER_ELAPSED_TIMER_H_
#define BASE_TIMER_ELAPSED_TIMER_H_

#include "base/time/time.h"

namespace base {

class ElapsedTimer {
 public:
  ElapsedTimer() : begin_(TimeTicks::Now()) {}
  TimeDelta Elapsed() const { return TimeTicks::Now() - begin_; }
  TimeTicks start_time() const { return begin_; }

 private:
  TimeTicks begin_;
};

}  // namespace base

#endif  // BASE_TIMER_ELAPSED_TIMER_H_
