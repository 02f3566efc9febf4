// Binding functions and arguments into callbacks.
//
//   base::BindOnce(&Loader::OnLoaded, weak_factory_.GetWeakPtr(), path)
//   base::BindRepeating(&Count, base::Unretained(counter))
//   base::BindOnce([](int x) { return x + 1; }, 41)
//
// Bound values are stored by value (decayed). A OnceCallback moves them into
// the call; a RepeatingCallback passes them as lvalues, so move-only values
// need a OnceCallback. Wrappers:
//   base::Unretained(p)   a raw pointer the caller keeps alive;
//   base::Owned(p)        the callback owns and deletes p;
//   base::OwnedRef(v)     the callback owns v and passes it by reference;
//   base::RetainedRef(r)  keeps a ref-counted object alive, passes T*;
//   base::IgnoreResult(f) discards f's return value.
// A method whose receiver is a WeakPtr is not called once the pointer is
// invalid; such methods must return void.
//
// Threading: see callback.h.

#ifndef BASE_FUNCTIONAL_BIND_H_
#define BASE_FUNCTIONAL_BIND_H_

#include <memory>
#include <utility>

#include "base/functional/callback.h"

#include "base/functional/bind_internal.h"

namespace base {

template <typename Functor, typename... Args>
auto BindOnce(Functor&& functor, Args&&... args) {
  static_assert(!internal::IsOnceCallback<std::decay_t<Functor>>::value ||
                    std::is_rvalue_reference_v<Functor&&>,
                "BindOnce needs a OnceCallback as an rvalue: std::move(cb)");
  return internal::BindImpl<OnceCallback, /*kMove=*/true>(
      std::forward<Functor>(functor), std::forward<Args>(args)...);
}

template <typename Functor, typename... Args>
auto BindRepeating(Functor&& functor, Args&&... args) {
  static_assert(!internal::IsOnceCallback<std::decay_t<Functor>>::value,
                "BindRepeating cannot bind a OnceCallback");
  return internal::BindImpl<RepeatingCallback, /*kMove=*/false>(
      std::forward<Functor>(functor), std::forward<Args>(args)...);
}

template <typename T>
internal::UnretainedWrapper<T> Unretained(T* o) {
  return internal::UnretainedWrapper<T>(o);
}

template <typename T>
internal::UnretainedRefWrapper<T> UnretainedRef(T& o) {
  return internal::UnretainedRefWrapper<T>(o);
}

template <typename T>
internal::OwnedWrapper<T> Owned(T* o) {
  return internal::OwnedWrapper<T>(o);
}

template <typename T, typename Deleter>
internal::OwnedWrapper<T, Deleter> Owned(std::unique_ptr<T, Deleter>&& ptr) {
  return internal::OwnedWrapper<T, Deleter>(std::move(ptr));
}

template <typename T>
internal::OwnedRefWrapper<std::decay_t<T>> OwnedRef(T&& t) {
  return internal::OwnedRefWrapper<std::decay_t<T>>(std::forward<T>(t));
}

template <typename T>
internal::RetainedRefWrapper<T> RetainedRef(T* o) {
  return internal::RetainedRefWrapper<T>(o);
}

template <typename T>
internal::RetainedRefWrapper<T> RetainedRef(scoped_refptr<T> o) {
  return internal::RetainedRefWrapper<T>(std::move(o));
}

template <typename T>
internal::IgnoreResultHelper<std::decay_t<T>> IgnoreResult(T data) {
  return internal::IgnoreResultHelper<std::decay_t<T>>(std::move(data));
}

}  // namespace base

namespace base {

template <typename R, typename... Args>
template <typename ThenR, typename... ThenArgs>
OnceCallback<ThenR(Args...)> OnceCallback<R(Args...)>::Then(
    OnceCallback<ThenR(ThenArgs...)> then) && {
  return BindOnce(
      [](OnceCallback<R(Args...)> first, OnceCallback<ThenR(ThenArgs...)> second,
         Args... args) -> ThenR {
        if constexpr (std::is_void_v<R>) {
          std::move(first).Run(std::forward<Args>(args)...);
          return std::move(second).Run();
        } else {
          return std::move(second).Run(
              std::move(first).Run(std::forward<Args>(args)...));
        }
      },
      std::move(*this), std::move(then));
}

template <typename R, typename... Args>
template <typename ThenR, typename... ThenArgs>
RepeatingCallback<ThenR(Args...)> RepeatingCallback<R(Args...)>::Then(
    RepeatingCallback<ThenR(ThenArgs...)> then) const& {
  return BindRepeating(
      [](const RepeatingCallback<R(Args...)>& first,
         const RepeatingCallback<ThenR(ThenArgs...)>& second,
         Args... args) -> ThenR {
        if constexpr (std::is_void_v<R>) {
          first.Run(std::forward<Args>(args)...);
          return second.Run();
        } else {
          return second.Run(first.Run(std::forward<Args>(args)...));
        }
      },
      *this, std::move(then));
}

}  // namespace base

#endif  // BASE_FUNCTIONAL_BIND_H_
