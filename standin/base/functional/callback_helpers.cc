/*
 * Runs a stored closure on destruction, on replacement or on request; every path that gives it up
 * moves it out of closure_, so it runs at most once.
 */
#include "base/functional/callback_helpers.h"

namespace base {

ScopedClosureRunner::ScopedClosureRunner() = default;

ScopedClosureRunner::ScopedClosureRunner(OnceClosure closure)
    : closure_(std::move(closure)) {}

ScopedClosureRunner::ScopedClosureRunner(ScopedClosureRunner&& other)
    : closure_(other.Release()) {}

ScopedClosureRunner& ScopedClosureRunner::operator=(
    ScopedClosureRunner&& other) {
  // Without this check, moving a runner onto itself would run its closure early.
  if (this != &other) {
    RunAndReset();
    closure_ = other.Release();
  }
  return *this;
}

ScopedClosureRunner::~ScopedClosureRunner() {
  RunAndReset();
}

void ScopedClosureRunner::RunAndReset() {
  if (closure_) {
    // Run() empties closure_ before invoking, so a nested RunAndReset() finds nothing.
    std::move(closure_).Run();
  }
}

void ScopedClosureRunner::ReplaceClosure(OnceClosure closure) {
  RunAndReset();
  closure_ = std::move(closure);
}

OnceClosure ScopedClosureRunner::Release() {
  return std::move(closure_);
}

}  // namespace base
