/*
 * Hands out unique sequence ids and tells running code which sequence it belongs to, using two
 * thread-local slots: one set by a scope, the other filled on first need.
 */
#include "base/sequence_token.h"

#include <atomic>

namespace base {

namespace {

// Starts at 1 because 0 marks an invalid token.
std::atomic<int64_t> g_next_token{1};

thread_local SequenceToken t_current_sequence;
thread_local SequenceToken t_thread_token;

}  // namespace

// static
SequenceToken SequenceToken::Create() {
  return SequenceToken(g_next_token.fetch_add(1, std::memory_order_relaxed));
}

// static
SequenceToken SequenceToken::GetForCurrentThread() {
  if (t_current_sequence.IsValid()) {
    return t_current_sequence;
  }
  if (!t_thread_token.IsValid()) {
    t_thread_token = Create();
  }
  return t_thread_token;
}

namespace internal {

ScopedSetSequenceTokenForCurrentThread::ScopedSetSequenceTokenForCurrentThread(
    const SequenceToken& token)
    : previous_(t_current_sequence) {
  t_current_sequence = token;
}

ScopedSetSequenceTokenForCurrentThread::
    ~ScopedSetSequenceTokenForCurrentThread() {
  // Restoring the saved token, rather than clearing it, lets scopes nest.
  t_current_sequence = previous_;
}

}  // namespace internal
}  // namespace base
