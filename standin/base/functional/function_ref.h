// A non-owning reference to something callable, for a parameter that is
// called only during the call that takes it.
//
//   void ForEach(base::FunctionRef<void(int)> visit);
//   ForEach([&](int value) { sum += value; });
//
// The callable must outlive the reference; never store one.

#ifndef STANDIN_BASE_FUNCTIONAL_FUNCTION_REF_H_
#define STANDIN_BASE_FUNCTIONAL_FUNCTION_REF_H_

#include <memory>
#include <type_traits>
#include <utility>

namespace base {

template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
 public:
  template <typename Callable,
            typename = std::enable_if_t<
                std::is_invocable_r_v<R, Callable&, Args...> &&
                !std::is_same_v<std::decay_t<Callable>, FunctionRef>>>
  // NOLINTNEXTLINE(google-explicit-constructor): a callable converts.
  FunctionRef(Callable&& callable)
      : object_(const_cast<void*>(
            static_cast<const void*>(std::addressof(callable)))),
        call_([](void* object, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<Callable>*>(object))(
              std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const {
    return call_(object_, std::forward<Args>(args)...);
  }

 private:
  void* object_;
  R (*call_)(void*, Args...);
};

}  // namespace base

#endif  // STANDIN_BASE_FUNCTIONAL_FUNCTION_REF_H_
