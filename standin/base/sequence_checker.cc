/*
 * Ties a checker to a sequence through one atomic token, where 0 means detached.
 */
#include "base/sequence_checker.h"

namespace base {

SequenceChecker::SequenceChecker()
    : token_(SequenceToken::GetForCurrentThread().ToInternalValue()) {}

SequenceChecker::SequenceChecker(SequenceChecker&& other)
    : token_(other.token_.exchange(0)) {}

SequenceChecker& SequenceChecker::operator=(SequenceChecker&& other) {
  token_.store(other.token_.exchange(0));
  return *this;
}

bool SequenceChecker::CalledOnValidSequence() const {
  int64_t current = SequenceToken::GetForCurrentThread().ToInternalValue();
  int64_t bound = 0;
  // The exchange succeeds only from 0; otherwise it loads the stored token into bound. With 5
  // stored and 7 current, bound becomes 5 and the check fails.
  if (token_.compare_exchange_strong(bound, current)) {
    return true;  // Was detached; bound now.
  }
  return bound == current;
}

void SequenceChecker::DetachFromSequence() {
  token_.store(0);
}

}  // namespace base
