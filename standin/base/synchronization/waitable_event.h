// An event that threads can wait for.
//
//   base::WaitableEvent done;
//   runner->PostTask(FROM_HERE, base::BindOnce(&base::WaitableEvent::Signal,
//                                              base::Unretained(&done)));
//   done.Wait();
//
// AUTOMATIC events reset when a waiter wakes; MANUAL ones stay signalled
// until Reset(). Threading: any thread.

#ifndef BASE_SYNCHRONIZATION_WAITABLE_EVENT_H_
#define BASE_SYNCHRONIZATION_WAITABLE_EVENT_H_

#include <condition_variable>
#include <mutex>

#include "base/time/time.h"

namespace base {

class WaitableEvent {
 public:
  enum class ResetPolicy { MANUAL, AUTOMATIC };
  enum class InitialState { SIGNALED, NOT_SIGNALED };

  WaitableEvent(ResetPolicy reset_policy = ResetPolicy::MANUAL,
                InitialState initial_state = InitialState::NOT_SIGNALED);
  WaitableEvent(const WaitableEvent&) = delete;
  WaitableEvent& operator=(const WaitableEvent&) = delete;
  ~WaitableEvent();

  void Signal();
  void Reset();
  bool IsSignaled();
  void Wait();
  // Waits at most `wait_delta` of real time; true when signalled.
  bool TimedWait(TimeDelta wait_delta);

 private:
  const bool automatic_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool signaled_;
};

}  // namespace base

#endif  // BASE_SYNCHRONIZATION_WAITABLE_EVENT_H_
