// A child process by its id: invalid (id 0) when a launch failed.
//
//   base::Process process = base::LaunchProcess(argv, options);
//   int exit_code = -1;
//   if (process.IsValid()) process.WaitForExit(&exit_code);
//
// Movable, not copyable: one owner waits for the child.
// Threading: any thread; one waiter.

#ifndef BASE_PROCESS_PROCESS_H_
#define BASE_PROCESS_PROCESS_H_

#include <sys/types.h>

namespace base {

class Process {
 public:
  Process() = default;
  explicit Process(pid_t pid) : pid_(pid) {}
  Process(Process&& other);
  Process& operator=(Process&& other);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() = default;

  bool IsValid() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Waits for the child; false when it cannot be waited for. The exit code
  // is 128 plus the signal's number for a child ended by a signal.
  bool WaitForExit(int* exit_code);

 private:
  pid_t pid_ = 0;
};

}  // namespace base

#endif  // BASE_PROCESS_PROCESS_H_
