// Callbacks: a function with some arguments already bound, to be run later,
// often on another sequence. Made with base::BindOnce / base::BindRepeating
// (base/functional/bind.h).
//
//   base::OnceCallback<void(int)> done = base::BindOnce(&Report, "load");
//   std::move(done).Run(42);               // Consumes `done`.
//   base::RepeatingClosure tick = base::BindRepeating(&Tick, counter);
//   tick.Run(); tick.Run();
//
// A OnceCallback runs at most once and is move-only; a RepeatingCallback may
// run many times and is copyable (copies share the bound state). A
// RepeatingCallback converts to a OnceCallback. A callback bound to a WeakPtr
// receiver does nothing once the pointer is invalid.
//
// Threading: a callback may be moved to and run on any thread; the bound
// state is destroyed on the thread that drops the last reference. Running a
// callback concurrently from several threads is the bound function's
// business.

#ifndef BASE_FUNCTIONAL_CALLBACK_H_
#define BASE_FUNCTIONAL_CALLBACK_H_

#include <stddef.h>

#include <utility>

#include "base/check.h"
#include "base/functional/callback_forward.h"
#include "base/functional/callback_internal.h"
#include "base/memory/scoped_refptr.h"

namespace base {

namespace internal {
template <typename Callback>
struct CallbackAccess;
}  // namespace internal

template <typename R, typename... Args>
class OnceCallback<R(Args...)> {
 public:
  using ResultType = R;
  using RunType = R(Args...);
  using PolymorphicInvoke = R (*)(internal::BindStateBase*,
                                  internal::PassingType<Args>...);

  constexpr OnceCallback() = default;
  OnceCallback(std::nullptr_t) = delete;
  OnceCallback(const OnceCallback&) = delete;
  OnceCallback& operator=(const OnceCallback&) = delete;
  OnceCallback(OnceCallback&& other) noexcept
      : state_(std::move(other.state_)),
        invoke_(std::exchange(other.invoke_, nullptr)) {}
  OnceCallback& operator=(OnceCallback&& other) noexcept {
    state_ = std::move(other.state_);
    invoke_ = std::exchange(other.invoke_, nullptr);
    return *this;
  }
  // Every RepeatingCallback is a OnceCallback too.
  OnceCallback(RepeatingCallback<RunType> other)  // NOLINT
      : state_(std::move(other.state_)),
        invoke_(std::exchange(other.invoke_, nullptr)) {}
  OnceCallback& operator=(RepeatingCallback<RunType> other) {
    state_ = std::move(other.state_);
    invoke_ = std::exchange(other.invoke_, nullptr);
    return *this;
  }

  bool is_null() const { return !state_; }
  explicit operator bool() const { return !is_null(); }
  void Reset() {
    state_ = nullptr;
    invoke_ = nullptr;
  }
  // REQUIRES: !is_null(); on the receiver's sequence for weak receivers.
  bool IsCancelled() const {
    DCHECK(state_);
    return state_->IsCancelled();
  }
  bool MaybeValid() const {
    DCHECK(state_);
    return state_->MaybeValid();
  }

  // Runs and consumes the callback; the bound state is destroyed after the
  // call returns. REQUIRES: !is_null().
  R Run(Args... args) && {
    CHECK(state_) << "ran a null OnceCallback";
    scoped_refptr<internal::BindStateBase> state = std::move(state_);
    PolymorphicInvoke invoke = std::exchange(invoke_, nullptr);
    return invoke(state.get(), std::forward<Args>(args)...);
  }
  R Run(Args... args) const& {
    static_assert(sizeof...(Args) < 0,
                  "OnceCallback::Run() needs an rvalue: std::move(cb).Run()");
  }

  // A callback that runs this one, then `then` with its result.
  template <typename ThenR, typename... ThenArgs>
  OnceCallback<ThenR(Args...)> Then(OnceCallback<ThenR(ThenArgs...)> then) &&;

 private:
  template <typename Callback>
  friend struct internal::CallbackAccess;

  OnceCallback(scoped_refptr<internal::BindStateBase> state,
               PolymorphicInvoke invoke)
      : state_(std::move(state)), invoke_(invoke) {}

  scoped_refptr<internal::BindStateBase> state_;
  PolymorphicInvoke invoke_ = nullptr;
};

template <typename R, typename... Args>
class RepeatingCallback<R(Args...)> {
 public:
  using ResultType = R;
  using RunType = R(Args...);
  using PolymorphicInvoke = R (*)(internal::BindStateBase*,
                                  internal::PassingType<Args>...);

  constexpr RepeatingCallback() = default;
  RepeatingCallback(std::nullptr_t) = delete;
  RepeatingCallback(const RepeatingCallback&) = default;
  RepeatingCallback& operator=(const RepeatingCallback&) = default;
  RepeatingCallback(RepeatingCallback&& other) noexcept
      : state_(std::move(other.state_)),
        invoke_(std::exchange(other.invoke_, nullptr)) {}
  RepeatingCallback& operator=(RepeatingCallback&& other) noexcept {
    state_ = std::move(other.state_);
    invoke_ = std::exchange(other.invoke_, nullptr);
    return *this;
  }

  bool is_null() const { return !state_; }
  explicit operator bool() const { return !is_null(); }
  void Reset() {
    state_ = nullptr;
    invoke_ = nullptr;
  }
  bool IsCancelled() const {
    DCHECK(state_);
    return state_->IsCancelled();
  }
  bool MaybeValid() const {
    DCHECK(state_);
    return state_->MaybeValid();
  }

  // REQUIRES: !is_null().
  R Run(Args... args) const& {
    CHECK(state_) << "ran a null RepeatingCallback";
    // Keeps the state alive even if the call resets this callback.
    scoped_refptr<internal::BindStateBase> state = state_;
    return invoke_(state.get(), std::forward<Args>(args)...);
  }
  R Run(Args... args) && {
    CHECK(state_) << "ran a null RepeatingCallback";
    scoped_refptr<internal::BindStateBase> state = std::move(state_);
    PolymorphicInvoke invoke = std::exchange(invoke_, nullptr);
    return invoke(state.get(), std::forward<Args>(args)...);
  }

  template <typename ThenR, typename... ThenArgs>
  RepeatingCallback<ThenR(Args...)> Then(
      RepeatingCallback<ThenR(ThenArgs...)> then) const&;

  // Same bound state (copies of one callback).
  bool operator==(const RepeatingCallback& other) const {
    return state_ == other.state_;
  }

 private:
  template <typename Signature>
  friend class OnceCallback;
  template <typename Callback>
  friend struct internal::CallbackAccess;

  RepeatingCallback(scoped_refptr<internal::BindStateBase> state,
                    PolymorphicInvoke invoke)
      : state_(std::move(state)), invoke_(invoke) {}

  scoped_refptr<internal::BindStateBase> state_;
  PolymorphicInvoke invoke_ = nullptr;
};

namespace internal {

template <typename Callback>
struct CallbackAccess {
  static Callback Make(BindStateBase* state,
                       typename Callback::PolymorphicInvoke invoke) {
    return Callback(scoped_refptr<BindStateBase>(state), invoke);
  }
};

}  // namespace internal
}  // namespace base

// Then() is defined with the binding machinery.
#include "base/functional/bind.h"

#endif  // BASE_FUNCTIONAL_CALLBACK_H_
