/*
 * Hands a child's id from one Process to another, leaving 0 behind, and reaps the child with
 * waitpid().
 */
#include "base/process/process.h"

#include <errno.h>
#include <sys/wait.h>

#include <utility>

namespace base {

Process::Process(Process&& other) : pid_(std::exchange(other.pid_, 0)) {}

Process& Process::operator=(Process&& other) {
  pid_ = std::exchange(other.pid_, 0);
  return *this;
}

bool Process::WaitForExit(int* exit_code) {
  if (!IsValid()) {
    return false;
  }
  int status = 0;
  pid_t result;
  do {
    result = waitpid(pid_, &status, 0);
  } while (result < 0 && errno == EINTR);
  if (result != pid_) {
    return false;
  }
  // Once reaped, the id may be reused by the system, so a second wait must fail instead of using
  // it.
  pid_ = 0;
  // Exit code 3 is reported as 3; a child killed by SIGKILL (9) gives 137.
  if (exit_code) {
    *exit_code = WIFEXITED(status) ? WEXITSTATUS(status)
                                   : 128 + WTERMSIG(status);
  }
  return true;
}

}  // namespace base
