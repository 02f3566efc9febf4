// Runs registered clean-up at a chosen point of shutdown instead of during
// static destruction. main() creates one AtExitManager on its stack; when it
// goes out of scope (or ProcessCallbacksNow() is called) the callbacks run in
// reverse order of registration.
//
//   int main() { base::AtExitManager exit_manager; ... }
//   base::AtExitManager::RegisterCallback(&DestroyRegistry, nullptr);
//
// Without a live manager (plain unit tests) a registered callback is
// dropped: it never runs, which is what process exit would do anyway.
// Threading: registration is locked and may come from any thread; the
// callbacks run on the thread that processes them.

#ifndef BASE_AT_EXIT_H_
#define BASE_AT_EXIT_H_

#include <functional>
#include <mutex>
#include <vector>

namespace base {

class AtExitManager {
 public:
  using AtExitCallbackType = void (*)(void*);

  AtExitManager();
  AtExitManager(const AtExitManager&) = delete;
  AtExitManager& operator=(const AtExitManager&) = delete;
  // Runs the callbacks still pending.
  ~AtExitManager();

  static void RegisterCallback(AtExitCallbackType func, void* param);
  // Any callable; used by the callback-based form in functional/.
  static void RegisterTask(std::function<void()> task);
  // Runs and clears the pending callbacks now; later registrations queue for
  // the next run.
  static void ProcessCallbacksNow();
  static bool IsActive();

 protected:
  // A manager that hides the current one until it is destroyed (tests that
  // need a clean slate).
  explicit AtExitManager(bool shadow);

 private:
  std::mutex lock_;
  std::vector<std::function<void()>> stack_;
  AtExitManager* next_manager_;
};

class ShadowingAtExitManager : public AtExitManager {
 public:
  ShadowingAtExitManager() : AtExitManager(true) {}
};

}  // namespace base

#endif  // BASE_AT_EXIT_H_
