// The machinery behind BindOnce/BindRepeating. Internal to base/functional.

#ifndef BASE_FUNCTIONAL_BIND_INTERNAL_H_
#define BASE_FUNCTIONAL_BIND_INTERNAL_H_

#include <stddef.h>

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/functional/callback.h"
#include "base/functional/callback_internal.h"
#include "base/memory/scoped_refptr.h"

namespace base {

// Declared only, which is enough for the IsWeakPtr specialization to name it.
template <typename T>
class WeakPtr;

namespace internal {

// --- Argument wrappers -----------------------------------------------------

template <typename T>
class UnretainedWrapper {
 public:
  explicit UnretainedWrapper(T* o) : ptr_(o) {}
  T* get() const { return ptr_; }

 private:
  T* ptr_;
};

// Bound arguments are decayed, so a plain reference would be stored as a copy. Keeping the address
// lets get() give the function the caller's own object, which must outlive the callback.
template <typename T>
class UnretainedRefWrapper {
 public:
  explicit UnretainedRefWrapper(T& o) : ptr_(&o) {}
  T& get() const { return *ptr_; }

 private:
  T* ptr_;
};

// The unique_ptr makes this wrapper move-only. get() lends the pointer without releasing it, so
// the object lives until the bind state is destroyed, whether the callback ran or not.
template <typename T, typename Deleter = std::default_delete<T>>
class OwnedWrapper {
 public:
  explicit OwnedWrapper(T* o) : ptr_(o) {}
  explicit OwnedWrapper(std::unique_ptr<T, Deleter>&& ptr)
      : ptr_(std::move(ptr)) {}
  T* get() const { return ptr_.get(); }

 private:
  std::unique_ptr<T, Deleter> ptr_;
};

template <typename T>
class OwnedRefWrapper {
 public:
  explicit OwnedRefWrapper(const T& t) : t_(t) {}
  explicit OwnedRefWrapper(T&& t) : t_(std::move(t)) {}
  T& get() const { return t_; }

 private:
  // Mutable so that the const get() can return a plain T&. Repeated runs get this same object, so
  // a change made by one run is visible to the next.
  mutable T t_;
};

// The function receives a raw T*, while the reference held here keeps the object alive as long as
// the bind state exists.
template <typename T>
class RetainedRefWrapper {
 public:
  explicit RetainedRefWrapper(T* o) : ptr_(o) {}
  explicit RetainedRefWrapper(scoped_refptr<T> o) : ptr_(std::move(o)) {}
  T* get() const { return ptr_.get(); }

 private:
  scoped_refptr<T> ptr_;
};

// Wraps the functor rather than an argument, hence no IsWrapper entry. BindState::Call reaches
// into functor_ directly.
template <typename T>
struct IgnoreResultHelper {
  explicit IgnoreResultHelper(T functor) : functor_(std::move(functor)) {}
  T functor_;
};

// Selects the types on which Unwrap() calls get(). A new argument wrapper needs a specialization
// here, or the function is handed the wrapper itself.
template <typename T>
struct IsWrapper : std::false_type {};
template <typename T>
struct IsWrapper<UnretainedWrapper<T>> : std::true_type {};
template <typename T>
struct IsWrapper<UnretainedRefWrapper<T>> : std::true_type {};
template <typename T, typename D>
struct IsWrapper<OwnedWrapper<T, D>> : std::true_type {};
template <typename T>
struct IsWrapper<OwnedRefWrapper<T>> : std::true_type {};
template <typename T>
struct IsWrapper<RetainedRefWrapper<T>> : std::true_type {};

template <typename T>
struct IsWeakPtr : std::false_type {};
template <typename T>
struct IsWeakPtr<WeakPtr<T>> : std::true_type {};

// Matches the bare type only, so callers must decay a type first: `OnceCallback<Sig>&` would yield
// false.
template <typename T>
struct IsOnceCallback : std::false_type {};
template <typename Sig>
struct IsOnceCallback<OnceCallback<Sig>> : std::true_type {};
template <typename T>
struct IsRepeatingCallback : std::false_type {};
template <typename Sig>
struct IsRepeatingCallback<RepeatingCallback<Sig>> : std::true_type {};

// A bound argument as the function sees it. Once callbacks move their bound
// values out; repeating ones hand them over as lvalues.
template <bool kMove, typename T>
decltype(auto) Unwrap(T& v) {
  // Tested before kMove, so that even a once callback passes what get() returns and the wrapper
  // keeps its ownership.
  if constexpr (IsWrapper<T>::value) {
    return v.get();
  } else if constexpr (kMove) {
    // Yields a T&& into the bound tuple. The value leaves the tuple only when the callee's
    // parameter is constructed from it.
    return std::move(v);
  } else {
    return (v);
  }
}

// --- Functor traits --------------------------------------------------------

template <typename... T>
struct TypeList {};

// Removes the first N types, which are those already bound. DropTypes<2, TypeList<C*, int, bool>>
// steps to <1, TypeList<int, bool>>, then <0, TypeList<bool>>, and yields TypeList<bool>. Binding
// more arguments than there are parameters reaches an empty list with N > 0, which matches no
// definition and fails to compile.
template <size_t N, typename List>
struct DropTypes;
template <typename... T>
struct DropTypes<0, TypeList<T...>> {
  using Type = TypeList<T...>;
};
// Without the constraint, N = 0 with a non-empty list would match both specializations and be
// ambiguous.
template <size_t N, typename First, typename... Rest>
  requires(N > 0)
struct DropTypes<N, TypeList<First, Rest...>> {
  using Type = typename DropTypes<N - 1, TypeList<Rest...>>::Type;
};

// The second parameter exists for the void_t specialization below, which applies only to types
// whose operator() can be named unambiguously.
template <typename Functor, typename = void>
struct FunctorTraits;

// Params lists every parameter, the receiver first for methods.
template <typename R, bool kIsMethod, typename... Params>
struct FunctorTraitsBase {
  using ReturnType = R;
  using ParamList = TypeList<Params...>;
  static constexpr bool is_method = kIsMethod;
};

// Plain functions arrive here as pointers because BindImpl decays the functor. The noexcept form
// needs its own match, since noexcept is part of the function type.
template <typename R, typename... A>
struct FunctorTraits<R (*)(A...)> : FunctorTraitsBase<R, false, A...> {};
template <typename R, typename... A>
struct FunctorTraits<R (*)(A...) noexcept> : FunctorTraitsBase<R, false, A...> {
};

// Lists the receiver as C* for const methods too. A bound receiver is dropped from the list by
// position, so its actual type matters only to std::invoke.
#define BASE_INTERNAL_METHOD_TRAITS(qualifiers)                          \
  template <typename R, typename C, typename... A>                      \
  struct FunctorTraits<R (C::*)(A...) qualifiers>                       \
      : FunctorTraitsBase<R, true, C*, A...> {};                        \
  template <typename R, typename C, typename... A>                      \
  struct FunctorTraits<R (C::*)(A...) qualifiers noexcept>              \
      : FunctorTraitsBase<R, true, C*, A...> {};
BASE_INTERNAL_METHOD_TRAITS()
BASE_INTERNAL_METHOD_TRAITS(const)
#undef BASE_INTERNAL_METHOD_TRAITS

// The signature of a lambda's or functor's (single) operator().
template <typename M>
struct CallOperatorTraits;
// The class C is left out of the parameters and is_method is false: the object holding operator()
// is the functor itself, not an argument to bind.
#define BASE_INTERNAL_CALL_OPERATOR_TRAITS(qualifiers)          \
  template <typename R, typename C, typename... A>             \
  struct CallOperatorTraits<R (C::*)(A...) qualifiers>         \
      : FunctorTraitsBase<R, false, A...> {};                  \
  template <typename R, typename C, typename... A>             \
  struct CallOperatorTraits<R (C::*)(A...) qualifiers noexcept> \
      : FunctorTraitsBase<R, false, A...> {};
BASE_INTERNAL_CALL_OPERATOR_TRAITS()
BASE_INTERNAL_CALL_OPERATOR_TRAITS(const)
#undef BASE_INTERNAL_CALL_OPERATOR_TRAITS

template <typename F>
struct FunctorTraits<F, std::void_t<decltype(&F::operator())>>
    : CallOperatorTraits<decltype(&F::operator())> {};

// Callbacks are called through Run(), so the signature is read from the template argument instead
// of an operator().
template <typename R, typename... A>
struct FunctorTraits<OnceCallback<R(A...)>> : FunctorTraitsBase<R, false, A...> {
};
template <typename R, typename... A>
struct FunctorTraits<RepeatingCallback<R(A...)>>
    : FunctorTraitsBase<R, false, A...> {};

// Parameters and is_method come from F; only ReturnType is hidden by void. That lets a method
// returning a value be bound to a WeakPtr, which demands a void result.
template <typename F>
struct FunctorTraits<IgnoreResultHelper<F>> : FunctorTraits<F> {
  using ReturnType = void;
};

// --- Bound state -------------------------------------------------------------

template <typename Functor, typename... Bound>
class BindState final : public BindStateBase {
 public:
  using Traits = FunctorTraits<Functor>;

  // A method bound to a WeakPtr receiver is skipped once the pointer dies.
  static constexpr bool kIsWeakCall = [] {
    // The size test guards tuple_element_t<0>, which is ill-formed for an empty tuple. A lambda
    // whose first argument is a WeakPtr does not count as a weak call: it receives the WeakPtr and
    // has to test it itself.
    if constexpr (Traits::is_method && sizeof...(Bound) > 0) {
      return IsWeakPtr<std::tuple_element_t<0, std::tuple<Bound...>>>::value;
    } else {
      return false;
    }
  }();
  static constexpr bool kIsCallback =
      IsOnceCallback<Functor>::value || IsRepeatingCallback<Functor>::value;

  // F and B are deduced apart from the class's decayed types, so lvalues are copied into the state
  // and rvalues are moved.
  template <typename F, typename... B>
  explicit BindState(F&& functor, B&&... bound)
      : functor_(std::forward<F>(functor)), bound_(std::forward<B>(bound)...) {}

  bool IsCancelled() const override {
    if constexpr (kIsWeakCall) {
      return !std::get<0>(bound_);
    } else if constexpr (kIsCallback) {
      // A callback bound inside another passes its own state outwards, so cancelling the inner
      // target shows on the outer callback.
      return functor_.IsCancelled();
    } else {
      return false;
    }
  }
  bool MaybeValid() const override {
    if constexpr (kIsWeakCall) {
      return std::get<0>(bound_).MaybeValid();
    } else if constexpr (kIsCallback) {
      return functor_.MaybeValid();
    } else {
      return true;
    }
  }

  template <bool kMove, typename R, typename... Unbound>
  R Invoke(Unbound&&... unbound) {
    return InvokeImpl<kMove, R>(std::index_sequence_for<Bound...>(),
                                std::forward<Unbound>(unbound)...);
  }

 private:
  // The index sequence exists to expand bound_ into separate arguments. Bound values come first,
  // then those given at run time, matching the order in which DropTypes removed parameters.
  template <bool kMove, typename R, size_t... I, typename... Unbound>
  R InvokeImpl(std::index_sequence<I...>, Unbound&&... unbound) {
    if constexpr (kIsWeakCall) {
      static_assert(std::is_void_v<R>,
                    "a callback bound to a WeakPtr must return void");
      auto& weak = std::get<0>(bound_);
      // Tested on every run. When the receiver is gone, the other bound values stay unused in the
      // state.
      if (!weak) {
        return;
      }
      // One index fewer than there are bound values, as the receiver is passed separately. With a
      // WeakPtr, an int and a bool bound, the sequence is 0, 1 and CallWithReceiver reads elements
      // 1 and 2.
      CallWithReceiver<kMove>(weak.get(),
                              std::make_index_sequence<sizeof...(Bound) - 1>(),
                              std::forward<Unbound>(unbound)...);
    } else {
      return Call<kMove, R>(Unwrap<kMove>(std::get<I>(bound_))...,
                            std::forward<Unbound>(unbound)...);
    }
  }

  template <bool kMove, typename Receiver, size_t... I, typename... Unbound>
  void CallWithReceiver(Receiver* receiver, std::index_sequence<I...>,
                        Unbound&&... unbound) {
    Call<kMove, void>(receiver, Unwrap<kMove>(std::get<I + 1>(bound_))...,
                      std::forward<Unbound>(unbound)...);
  }

  template <bool kMove, typename R, typename... A>
  R Call(A&&... args) {
    // Running a OnceCallback uses it up, which is why BindRepeating refuses to bind one.
    if constexpr (IsOnceCallback<Functor>::value) {
      return std::move(functor_).Run(std::forward<A>(args)...);
    } else if constexpr (IsRepeatingCallback<Functor>::value) {
      return functor_.Run(std::forward<A>(args)...);
    } else if constexpr (requires { functor_.functor_; }) {
      // IgnoreResult.
      std::invoke(functor_.functor_, std::forward<A>(args)...);
    } else {
      // std::invoke covers function pointers, functors and methods alike; for a method the first
      // argument is the receiver.
      return std::invoke(functor_, std::forward<A>(args)...);
    }
  }

  Functor functor_;
  std::tuple<Bound...> bound_;
};

// Run() names the state only as BindStateBase*, so its signature depends on the result and unbound
// types alone, not on what was bound.
template <typename State, bool kMove, typename R, typename UnboundList>
struct Invoker;
template <typename State, bool kMove, typename R, typename... Unbound>
struct Invoker<State, kMove, R, TypeList<Unbound...>> {
  static R Run(BindStateBase* base, PassingType<Unbound>... unbound) {
    // Valid only for a base that really is a State; BindImpl ensures this by pairing both in one
    // place.
    return static_cast<State*>(base)->template Invoke<kMove, R>(
        std::forward<PassingType<Unbound>>(unbound)...);
  }
};

// Turns a type list back into a signature: OnceCallback, int and TypeList<bool> give
// OnceCallback<int(bool)>.
template <template <typename> class CallbackT, typename R, typename List>
struct MakeCallbackType;
template <template <typename> class CallbackT, typename R, typename... A>
struct MakeCallbackType<CallbackT, R, TypeList<A...>> {
  using Type = CallbackT<R(A...)>;
};

// Works out the callback type, then allocates the state. For `int f(int, bool)` bound with 1
// through BindOnce, F is int (*)(int, bool), Unbound is TypeList<bool>, State is BindState<F, int>
// and the result is OnceCallback<int(bool)>. A method's receiver counts among Args, since
// ParamList lists it first.
template <template <typename> class CallbackT, bool kMove, typename Functor,
          typename... Args>
auto BindImpl(Functor&& functor, Args&&... args) {
  using F = std::decay_t<Functor>;
  using Traits = FunctorTraits<F>;
  using R = typename Traits::ReturnType;
  using Unbound =
      typename DropTypes<sizeof...(Args), typename Traits::ParamList>::Type;
  using State = BindState<F, std::decay_t<Args>...>;
  using Callback = typename MakeCallbackType<CallbackT, R, Unbound>::Type;
  auto* state =
      new State(std::forward<Functor>(functor), std::forward<Args>(args)...);
  // The raw state goes straight to the new callback; nothing here deletes it.
  return CallbackAccess<Callback>::Make(
      state, &Invoker<State, kMove, R, Unbound>::Run);
}

}  // namespace internal
}  // namespace base

#endif  // BASE_FUNCTIONAL_BIND_INTERNAL_H_
