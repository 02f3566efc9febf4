// Traits of a task posted to the thread pool: priority, whether it may block,
// and what happens to it at shutdown.
//
//   base::ThreadPool::PostTask(FROM_HERE,
//                              {base::MayBlock(), base::TaskPriority::BEST_EFFORT},
//                              std::move(task));
//
// Threading: plain values.

#ifndef BASE_TASK_TASK_TRAITS_H_
#define BASE_TASK_TASK_TRAITS_H_

#include <stdint.h>

#include <type_traits>

namespace base {

enum class TaskPriority : uint8_t {
  LOWEST = 0,
  BEST_EFFORT = LOWEST,
  USER_VISIBLE,
  USER_BLOCKING,
  HIGHEST = USER_BLOCKING,
};

enum class TaskShutdownBehavior : uint8_t {
  // Queued tasks are dropped at shutdown; running ones are not waited for.
  CONTINUE_ON_SHUTDOWN,
  // Queued tasks are dropped at shutdown; running ones finish first.
  SKIP_ON_SHUTDOWN,
  // Shutdown waits for the task, even when still queued.
  BLOCK_SHUTDOWN,
};

enum class ThreadPolicy : uint8_t {
  PREFER_BACKGROUND,
  MUST_USE_FOREGROUND,
};

// The task may block (file or network I/O).
struct MayBlock {};
// The task may wait on base synchronisation primitives.
struct WithBaseSyncPrimitives {};

class TaskTraits {
 public:
  constexpr TaskTraits() = default;

  template <typename... Args>
    requires(sizeof...(Args) > 0)
  constexpr TaskTraits(Args... args) {  // NOLINT
    (Apply(args), ...);
  }

  constexpr TaskPriority priority() const { return priority_; }
  constexpr bool priority_set_explicitly() const { return priority_set_; }
  constexpr TaskShutdownBehavior shutdown_behavior() const {
    return shutdown_behavior_;
  }
  constexpr bool shutdown_behavior_set_explicitly() const {
    return shutdown_behavior_set_;
  }
  constexpr bool may_block() const { return may_block_; }
  constexpr bool with_base_sync_primitives() const {
    return with_base_sync_primitives_;
  }
  constexpr ThreadPolicy thread_policy() const { return thread_policy_; }

  constexpr void UpdatePriority(TaskPriority priority) {
    priority_ = priority;
    priority_set_ = true;
  }

  friend constexpr bool operator==(const TaskTraits&, const TaskTraits&) =
      default;

 private:
  constexpr void Apply(TaskPriority p) { UpdatePriority(p); }
  constexpr void Apply(TaskShutdownBehavior b) {
    shutdown_behavior_ = b;
    shutdown_behavior_set_ = true;
  }
  constexpr void Apply(MayBlock) { may_block_ = true; }
  constexpr void Apply(WithBaseSyncPrimitives) {
    with_base_sync_primitives_ = true;
  }
  constexpr void Apply(ThreadPolicy p) { thread_policy_ = p; }

  TaskPriority priority_ = TaskPriority::USER_BLOCKING;
  bool priority_set_ = false;
  TaskShutdownBehavior shutdown_behavior_ =
      TaskShutdownBehavior::SKIP_ON_SHUTDOWN;
  bool shutdown_behavior_set_ = false;
  bool may_block_ = false;
  bool with_base_sync_primitives_ = false;
  ThreadPolicy thread_policy_ = ThreadPolicy::PREFER_BACKGROUND;
};

}  // namespace base

#endif  // BASE_TASK_TASK_TRAITS_H_
