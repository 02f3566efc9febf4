// Checks that an object is used on one sequence.
//
//   class Store {
//     void Put() { DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_); ... }
//     SEQUENCE_CHECKER(sequence_checker_);
//   };
//
// The checker binds to the sequence it is created on (or, after
// DETACH_FROM_SEQUENCE, to the next one that checks). Checks are live in
// every build, like DCHECK.
// Threading: CalledOnValidSequence may be called from any thread; that is its
// point.

#ifndef BASE_SEQUENCE_CHECKER_H_
#define BASE_SEQUENCE_CHECKER_H_

#include <atomic>
#include <stdint.h>

#include "base/check.h"
#include "base/sequence_token.h"
#include "base/thread_annotations.h"

#define SEQUENCE_CHECKER(name) ::base::SequenceChecker name
#define DCHECK_CALLED_ON_VALID_SEQUENCE(name, ...) \
  CHECK((name).CalledOnValidSequence()) << "called on the wrong sequence. "
#define DETACH_FROM_SEQUENCE(name) (name).DetachFromSequence()
// Documents which sequence guards a member; no compile-time check here.
#define GUARDED_BY_CONTEXT(name)
#define VALID_CONTEXT_REQUIRED(name)

namespace base {

class SequenceChecker {
 public:
  SequenceChecker();
  SequenceChecker(const SequenceChecker&) = delete;
  SequenceChecker& operator=(const SequenceChecker&) = delete;
  // Moving takes the other's binding and detaches it.
  SequenceChecker(SequenceChecker&& other);
  SequenceChecker& operator=(SequenceChecker&& other);
  ~SequenceChecker() = default;

  // True on the bound sequence; binds when detached.
  bool CalledOnValidSequence() const;
  void DetachFromSequence();

 private:
  // The bound token's value; 0 while detached.
  mutable std::atomic<int64_t> token_;
};

}  // namespace base

#endif  // BASE_SEQUENCE_CHECKER_H_
