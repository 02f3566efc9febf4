// base::expected<T, E>: a value or an error, for operations that can fail.
//
//   base::expected<Config, std::string> Parse(std::string_view text);
//   auto result = Parse(text);
//   if (!result.has_value()) LOG(ERROR) << result.error();
//   return base::unexpected("empty input");
//
// expected<void, E> holds only success or an error. Accessing the absent
// side is checked.
// Threading: a plain value.

#ifndef BASE_TYPES_EXPECTED_H_
#define BASE_TYPES_EXPECTED_H_

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/check.h"

namespace base {

// Marks an error, so that building an expected from it picks the error side even when T and E are
// the same type.
template <typename E>
class unexpected {
 public:
  template <typename Err = E>
    requires std::constructible_from<E, Err&&>
  constexpr explicit unexpected(Err&& e) : error_(std::forward<Err>(e)) {}
  template <typename... Args>
  constexpr explicit unexpected(std::in_place_t, Args&&... args)
      : error_(std::forward<Args>(args)...) {}

  constexpr const E& error() const& { return error_; }
  constexpr E& error() & { return error_; }
  // Lets the error be moved out of a temporary; expected's constructors from `unexpected<G>&&` use
  // this overload.
  constexpr E&& error() && { return std::move(error_); }

  friend constexpr bool operator==(const unexpected&, const unexpected&) =
      default;

 private:
  E error_;
};

// Deduces E by value, so a string literal gives `unexpected<const char*>`, which can then convert
// to an expected whose error is a std::string.
template <typename E>
unexpected(E) -> unexpected<E>;

// Tags the success value when T and E could be confused.
template <typename T>
struct ok {
  T value;
};
template <typename T>
ok(T) -> ok<T>;
// Success without a value, for returning from functions that give `expected<void, E>`.
template <>
struct ok<void> {};
ok() -> ok<void>;

// The index of the variant records the outcome: 0 is a value, 1 an error. Access goes by index and
// not by type, so T and E may be the same type.
template <typename T, typename E>
class [[nodiscard]] expected {
 public:
  using value_type = T;
  using error_type = E;

  // Starts as a success holding a value-initialized T: `expected<int, E>()` holds 0.
  constexpr expected()
    requires std::default_initializable<T>
      : data_(std::in_place_index<0>) {}
  // Implicit, so a function can return a plain value. The exclusions leave copies, moves and
  // in-place construction to their own constructors; otherwise a T that can be built from anything
  // could swallow another expected as its value.
  template <typename U = T>
    requires(std::constructible_from<T, U &&> &&
             !std::same_as<std::remove_cvref_t<U>, expected> &&
             !std::same_as<std::remove_cvref_t<U>, std::in_place_t>)
  constexpr expected(U&& value)  // NOLINT
      : data_(std::in_place_index<0>, std::forward<U>(value)) {}
  template <typename U>
  constexpr expected(ok<U> value)  // NOLINT
      : data_(std::in_place_index<0>, std::move(value.value)) {}
  // Accepts any error type that E can be built from, not just E itself.
  template <typename G>
    requires std::constructible_from<E, const G&>
  constexpr expected(const unexpected<G>& e)  // NOLINT
      : data_(std::in_place_index<1>, e.error()) {}
  template <typename G>
    requires std::constructible_from<E, G&&>
  constexpr expected(unexpected<G>&& e)  // NOLINT
      : data_(std::in_place_index<1>, std::move(e).error()) {}
  template <typename... Args>
  constexpr explicit expected(std::in_place_t, Args&&... args)
      : data_(std::in_place_index<0>, std::forward<Args>(args)...) {}

  constexpr bool has_value() const { return data_.index() == 0; }
  // Tests for success, not the value: an `expected<bool, E>` holding false is still true in an
  // `if`.
  constexpr explicit operator bool() const { return has_value(); }

  constexpr T& value() & {
    CHECK(has_value()) << "expected holds an error";
    return std::get<0>(data_);
  }
  constexpr const T& value() const& {
    CHECK(has_value()) << "expected holds an error";
    return std::get<0>(data_);
  }
  // Refers into this object, so move the value into a variable before a temporary expected goes
  // away.
  constexpr T&& value() && {
    CHECK(has_value()) << "expected holds an error";
    return std::move(std::get<0>(data_));
  }
  // Goes through value(), so dereferencing an error fails the same CHECK, where std::expected
  // leaves it undefined.
  constexpr T& operator*() & { return value(); }
  constexpr const T& operator*() const& { return value(); }
  constexpr T&& operator*() && { return std::move(*this).value(); }
  constexpr T* operator->() { return &value(); }
  constexpr const T* operator->() const { return &value(); }

  constexpr E& error() & {
    CHECK(!has_value()) << "expected holds a value";
    return std::get<1>(data_);
  }
  constexpr const E& error() const& {
    CHECK(!has_value()) << "expected holds a value";
    return std::get<1>(data_);
  }
  constexpr E&& error() && {
    CHECK(!has_value()) << "expected holds a value";
    return std::move(std::get<1>(data_));
  }

  // Copies the value and leaves this object intact; the overload for rvalues moves it out. The
  // caller evaluates the default either way, even when it goes unused.
  template <typename U>
  constexpr T value_or(U&& default_value) const& {
    return has_value() ? std::get<0>(data_)
                       : static_cast<T>(std::forward<U>(default_value));
  }
  template <typename U>
  constexpr T value_or(U&& default_value) && {
    return has_value() ? std::move(std::get<0>(data_))
                       : static_cast<T>(std::forward<U>(default_value));
  }

  // f(T) -> expected<U, E>.
  template <typename F>
  constexpr auto and_then(F&& f) && {
    using R = std::invoke_result_t<F, T&&>;
    // Only a value reaches `f`, and its result is returned as it is, so a chain of calls stops at
    // the first error.
    if (has_value()) {
      return std::invoke(std::forward<F>(f), std::move(std::get<0>(data_)));
    }
    // `f` was not called. Its return type still sets the type here, so that type must be
    // constructible from an `unexpected<E>`.
    return R(unexpected<E>(std::move(std::get<1>(data_))));
  }
  // f(T) -> U; gives expected<U, E>.
  template <typename F>
  constexpr auto transform(F&& f) && {
    using U = std::invoke_result_t<F, T&&>;
    // Unlike and_then(), this wraps the result of `f` as a value, so `f` cannot turn a success
    // into an error.
    if (has_value()) {
      return expected<U, E>(
          std::invoke(std::forward<F>(f), std::move(std::get<0>(data_))));
    }
    return expected<U, E>(unexpected<E>(std::move(std::get<1>(data_))));
  }

  // The variant compares indexes first, so a value never equals an error, even when both have the
  // same type and contents.
  friend constexpr bool operator==(const expected& a, const expected& b) {
    return a.data_ == b.data_;
  }
  // An expected that holds an error is unequal to every plain value; the index is tested first, so
  // std::get never meets the wrong side.
  template <typename U>
    requires(!std::same_as<U, expected>)
  friend constexpr bool operator==(const expected& a, const U& v) {
    return a.has_value() && std::get<0>(a.data_) == v;
  }
  template <typename G>
  friend constexpr bool operator==(const expected& a, const unexpected<G>& e) {
    return !a.has_value() && std::get<1>(a.data_) == e.error();
  }

 private:
  // Moving the value or error out does not change the index, so has_value() still answers as
  // before while the content is moved-from.
  std::variant<T, E> data_;
};

// A variant cannot hold void, so this specialization stores only an optional error, and success is
// its absence.
template <typename E>
class [[nodiscard]] expected<void, E> {
 public:
  using value_type = void;
  using error_type = E;

  constexpr expected() = default;
  constexpr expected(ok<void>) {}  // NOLINT
  template <typename G>
  constexpr expected(const unexpected<G>& e)  // NOLINT
      : error_(std::in_place, e.error()) {}
  template <typename G>
  constexpr expected(unexpected<G>&& e)  // NOLINT
      : error_(std::in_place, std::move(e).error()) {}
  constexpr explicit expected(std::in_place_t) {}

  constexpr bool has_value() const { return !error_.has_value(); }
  constexpr explicit operator bool() const { return has_value(); }
  // Has nothing to return; calling it only asserts success.
  constexpr void value() const {
    CHECK(has_value()) << "expected holds an error";
  }
  constexpr const E& error() const& {
    CHECK(!has_value()) << "expected holds a value";
    return *error_;
  }
  constexpr E& error() & {
    CHECK(!has_value()) << "expected holds a value";
    return *error_;
  }
  constexpr E&& error() && {
    CHECK(!has_value()) << "expected holds a value";
    return std::move(*error_);
  }

  // Two successes are equal as two empty optionals, a success never equals an error, and two
  // errors compare by content.
  friend constexpr bool operator==(const expected& a, const expected& b) {
    return a.error_ == b.error_;
  }

 private:
  // Empty means success, the reverse of how an optional usually reads.
  std::optional<E> error_;
};

}  // namespace base

#endif  // BASE_TYPES_EXPECTED_H_
