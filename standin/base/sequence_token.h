// Identity of the sequence the calling code runs on. A task of a sequenced
// task runner runs with that runner's token; code outside any task (a plain
// thread, main() before a loop runs) has a token of its own thread.
//
// Threading: any thread.

#ifndef BASE_SEQUENCE_TOKEN_H_
#define BASE_SEQUENCE_TOKEN_H_

#include <stdint.h>

namespace base {

class SequenceToken {
 public:
  constexpr SequenceToken() = default;

  static SequenceToken Create();
  // The token of the running task's sequence, else the thread's own token.
  static SequenceToken GetForCurrentThread();

  bool IsValid() const { return token_ != 0; }
  bool operator==(const SequenceToken& other) const {
    return token_ == other.token_;
  }
  int64_t ToInternalValue() const { return token_; }

 private:
  explicit constexpr SequenceToken(int64_t token) : token_(token) {}

  int64_t token_ = 0;
};

namespace internal {

// Sets the current sequence for its scope (the task machinery uses it while
// running a task).
class ScopedSetSequenceTokenForCurrentThread {
 public:
  explicit ScopedSetSequenceTokenForCurrentThread(const SequenceToken& token);
  ScopedSetSequenceTokenForCurrentThread(
      const ScopedSetSequenceTokenForCurrentThread&) = delete;
  ScopedSetSequenceTokenForCurrentThread& operator=(
      const ScopedSetSequenceTokenForCurrentThread&) = delete;
  ~ScopedSetSequenceTokenForCurrentThread();

 private:
  SequenceToken previous_;
};

}  // namespace internal
}  // namespace base

#endif  // BASE_SEQUENCE_TOKEN_H_
