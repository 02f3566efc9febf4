/*
 * Keeps a stack of clean-up managers linked through next_manager_, with the newest in
 * g_top_manager. The static methods act on that top one, so registrations go to the innermost
 * manager, and its destructor drains the tasks before uncovering the one below.
 */
#include "base/at_exit.h"

#include <atomic>
#include <utility>

#include "base/check.h"

namespace base {

namespace {
std::atomic<AtExitManager*> g_top_manager{nullptr};
}  // namespace

AtExitManager::AtExitManager() : next_manager_(g_top_manager.load()) {
  // Only a shadowing manager may hide another one.
  DCHECK(!next_manager_) << "Use ShadowingAtExitManager to nest managers";
  g_top_manager.store(this);
}

AtExitManager::AtExitManager(bool shadow)
    : next_manager_(g_top_manager.load()) {
  DCHECK(shadow || !next_manager_);
  g_top_manager.store(this);
}

AtExitManager::~AtExitManager() {
  // Managers must die in reverse order of creation, or the restored top would be wrong.
  DCHECK_EQ(this, g_top_manager.load());
  ProcessCallbacksNow();
  g_top_manager.store(next_manager_);
}

// static
void AtExitManager::RegisterCallback(AtExitCallbackType func, void* param) {
  DCHECK(func);
  RegisterTask([func, param] { func(param); });
}

// static
void AtExitManager::RegisterTask(std::function<void()> task) {
  AtExitManager* manager = g_top_manager.load();
  if (!manager) {
    return;
  }
  std::lock_guard<std::mutex> guard(manager->lock_);
  manager->stack_.push_back(std::move(task));
}

// static
void AtExitManager::ProcessCallbacksNow() {
  AtExitManager* manager = g_top_manager.load();
  if (!manager) {
    return;
  }
  // Callbacks may register more; keep running until none is left.
  while (true) {
    std::vector<std::function<void()>> tasks;
    {
      std::lock_guard<std::mutex> guard(manager->lock_);
      // Tasks run from a local vector with the lock released, because a task that registers
      // another would otherwise deadlock on lock_. With A and B registered, and B registering C,
      // the order is B, A, C.
      tasks.swap(manager->stack_);
    }
    if (tasks.empty()) {
      return;
    }
    for (auto it = tasks.rbegin(); it != tasks.rend(); ++it) {
      (*it)();
    }
  }
}

// static
bool AtExitManager::IsActive() {
  return g_top_manager.load() != nullptr;
}

}  // namespace base
