// Binds a lambda with captures into a callback, for tests.
//
//   int calls = 0;
//   auto cb = base::BindLambdaForTesting([&] { ++calls; });

#ifndef BASE_TEST_BIND_H_
#define BASE_TEST_BIND_H_

#include <type_traits>
#include <utility>

#include "base/functional/bind.h"

namespace base {

// A RepeatingCallback for a copyable lambda, a OnceCallback for a move-only
// one.
template <typename Lambda>
auto BindLambdaForTesting(Lambda&& lambda) {
  using F = std::decay_t<Lambda>;
  if constexpr (std::is_copy_constructible_v<F>) {
    return BindRepeating(std::forward<Lambda>(lambda));
  } else {
    return BindOnce(std::forward<Lambda>(lambda));
  }
}

}  // namespace base

#endif  // BASE_TEST_BIND_H_
