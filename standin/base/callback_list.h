// Callbacks that others register and one owner runs, each registration held
// by a subscription that removes it when destroyed.
//
//   base::OnceClosureList on_loaded_;
//   base::CallbackListSubscription sub = on_loaded_.Add(std::move(closure));
//   on_loaded_.Notify();  // runs and forgets every once-callback
//
// A subscription may outlive its list (it then does nothing). Callbacks may
// drop subscriptions, their own included, while the list runs them.
//
// Threading: used on one sequence.

#ifndef BASE_CALLBACK_LIST_H_
#define BASE_CALLBACK_LIST_H_

#include <stdint.h>

#include <map>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"

namespace base {

// Move-only; running its closure (at destruction) removes one registration.
class CallbackListSubscription {
 public:
  CallbackListSubscription() = default;
  explicit CallbackListSubscription(OnceClosure remove)
      : remove_(std::move(remove)) {}
  CallbackListSubscription(CallbackListSubscription&&) = default;
  CallbackListSubscription& operator=(CallbackListSubscription&& other) {
    if (this != &other) {
      Run();
      remove_ = std::move(other.remove_);
    }
    return *this;
  }
  ~CallbackListSubscription() { Run(); }

  explicit operator bool() const { return !remove_.is_null(); }

 private:
  void Run() {
    if (!remove_.is_null()) {
      std::move(remove_).Run();
    }
  }

  OnceClosure remove_;
};

namespace internal {

template <typename CallbackType, bool kOnce>
class CallbackListImpl {
 public:
  CallbackListImpl() = default;
  CallbackListImpl(const CallbackListImpl&) = delete;
  CallbackListImpl& operator=(const CallbackListImpl&) = delete;
  ~CallbackListImpl() = default;

  [[nodiscard]] CallbackListSubscription Add(CallbackType callback) {
    const uint64_t id = next_id_++;
    callbacks_.emplace(id, std::move(callback));
    return CallbackListSubscription(
        BindOnce(&CallbackListImpl::Remove, weak_factory_.GetWeakPtr(), id));
  }

  bool empty() const { return callbacks_.empty(); }

  // Runs every callback registered before the call, in registration order;
  // a once-list forgets them first.
  template <typename... Args>
  void Notify(Args&&... args) {
    if constexpr (kOnce) {
      std::map<uint64_t, CallbackType> to_run;
      to_run.swap(callbacks_);
      for (auto& [id, callback] : to_run) {
        std::move(callback).Run(args...);
      }
    } else {
      std::vector<uint64_t> ids;
      for (const auto& entry : callbacks_) {
        ids.push_back(entry.first);
      }
      WeakPtr<CallbackListImpl> alive = weak_factory_.GetWeakPtr();
      for (uint64_t id : ids) {
        if (!alive) {
          return;
        }
        auto it = callbacks_.find(id);
        if (it != callbacks_.end()) {
          it->second.Run(args...);
        }
      }
    }
  }

 private:
  void Remove(uint64_t id) { callbacks_.erase(id); }

  uint64_t next_id_ = 0;
  std::map<uint64_t, CallbackType> callbacks_;
  WeakPtrFactory<CallbackListImpl> weak_factory_{this};
};

}  // namespace internal

template <typename Signature>
using OnceCallbackList =
    internal::CallbackListImpl<OnceCallback<Signature>, /*kOnce=*/true>;
template <typename Signature>
using RepeatingCallbackList =
    internal::CallbackListImpl<RepeatingCallback<Signature>, /*kOnce=*/false>;
using OnceClosureList = OnceCallbackList<void()>;
using RepeatingClosureList = RepeatingCallbackList<void()>;

}  // namespace base

#endif  // BASE_CALLBACK_LIST_H_
