// The shared, type-erased part of callbacks. Internal to base/functional.

#ifndef BASE_FUNCTIONAL_CALLBACK_INTERNAL_H_
#define BASE_FUNCTIONAL_CALLBACK_INTERNAL_H_

#include <atomic>
#include <type_traits>

namespace base::internal {

// How an argument travels through the type-erased invoke function: scalars
// by value, everything else by (forwarding) reference.
template <typename T>
using PassingType = std::conditional_t<std::is_scalar_v<T>, T, T&&>;

// The bound functor and arguments, shared by copies of a RepeatingCallback.
// Destroyed by whichever thread drops the last reference.
class BindStateBase {
 public:
  BindStateBase(const BindStateBase&) = delete;
  BindStateBase& operator=(const BindStateBase&) = delete;

  void AddRef() const { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() const {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      delete this;
    }
  }

  // True when running would do nothing (a WeakPtr receiver is gone).
  // REQUIRES: called on the sequence the receiver is bound to.
  virtual bool IsCancelled() const { return false; }
  // False only when the callback is certainly cancelled; any thread.
  virtual bool MaybeValid() const { return true; }

 protected:
  BindStateBase() = default;
  virtual ~BindStateBase() = default;

 private:
  mutable std::atomic<int> refs_{0};
};

}  // namespace base::internal

#endif  // BASE_FUNCTIONAL_CALLBACK_INTERNAL_H_
