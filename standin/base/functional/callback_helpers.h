// Small helpers around callbacks.
//
//   base::OnceCallback<void(int)> ignore = base::DoNothing();
//   base::ScopedClosureRunner cleanup(base::BindOnce(&Undo));
//   auto [first, second] = base::SplitOnceCallback(std::move(done));
//
// Threading: as callback.h.

#ifndef BASE_FUNCTIONAL_CALLBACK_HELPERS_H_
#define BASE_FUNCTIONAL_CALLBACK_HELPERS_H_

#include <memory>
#include <type_traits>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"

namespace base {

template <typename T>
struct IsBaseCallback : std::false_type {};
template <typename Sig>
struct IsBaseCallback<OnceCallback<Sig>> : std::true_type {};
template <typename Sig>
struct IsBaseCallback<RepeatingCallback<Sig>> : std::true_type {};

// Converts to a callback of any signature returning void that does nothing.
class DoNothing {
 public:
  template <typename... Args>
  operator OnceCallback<void(Args...)>() const {  // NOLINT
    return BindOnce([](Args...) {});
  }
  template <typename... Args>
  operator RepeatingCallback<void(Args...)>() const {  // NOLINT
    return BindRepeating([](Args...) {});
  }
  template <typename... Args>
  static RepeatingCallback<void(Args...)> Repeatedly() {
    return BindRepeating([](Args...) {});
  }
  template <typename... Args>
  static OnceCallback<void(Args...)> Once() {
    return BindOnce([](Args...) {});
  }
  template <typename... Args>
  void operator()(Args&&...) const {}
};

// Converts to a null callback of any type.
class NullCallback {
 public:
  template <typename R, typename... Args>
  operator OnceCallback<R(Args...)>() const {  // NOLINT
    return OnceCallback<R(Args...)>();
  }
  template <typename R, typename... Args>
  operator RepeatingCallback<R(Args...)>() const {  // NOLINT
    return RepeatingCallback<R(Args...)>();
  }
};

// Runs a closure when it goes out of scope, unless released first.
class [[nodiscard]] ScopedClosureRunner {
 public:
  ScopedClosureRunner();
  explicit ScopedClosureRunner(OnceClosure closure);
  ScopedClosureRunner(ScopedClosureRunner&& other);
  ScopedClosureRunner& operator=(ScopedClosureRunner&& other);
  ~ScopedClosureRunner();

  explicit operator bool() const { return !!closure_; }
  // Runs the closure now.
  void RunAndReset();
  // Runs the old closure and keeps `closure`.
  void ReplaceClosure(OnceClosure closure);
  [[nodiscard]] OnceClosure Release();

 private:
  OnceClosure closure_;
};

// Two callbacks of which only the first to run reaches `callback`; the other
// then does nothing.
template <typename... Args>
std::pair<OnceCallback<void(Args...)>, OnceCallback<void(Args...)>>
SplitOnceCallback(OnceCallback<void(Args...)> callback) {
  struct Shared {
    OnceCallback<void(Args...)> callback;
  };
  auto shared = std::make_shared<Shared>(Shared{std::move(callback)});
  auto run = [](const std::shared_ptr<Shared>& s, Args... args) {
    if (s->callback) {
      std::move(s->callback).Run(std::forward<Args>(args)...);
    }
  };
  return {BindOnce(run, shared), BindOnce(run, shared)};
}

}  // namespace base

#endif  // BASE_FUNCTIONAL_CALLBACK_HELPERS_H_
