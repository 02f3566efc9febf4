// base::Contains(container, value): whether `container` holds `value`, by the
// container's own lookup where it has one (sets, maps, strings) and by a
// linear search otherwise. For maps the value is a key.
//
//   if (base::Contains(kSchemes, url.scheme())) { ... }

#ifndef BASE_CONTAINERS_CONTAINS_H_
#define BASE_CONTAINERS_CONTAINS_H_

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace base {

template <typename Container, typename Value>
constexpr bool Contains(const Container& container, const Value& value) {
  if constexpr (requires { container.contains(value); }) {
    return container.contains(value);
  } else if constexpr (requires { container.find(value) == container.npos; }) {
    return container.find(value) != container.npos;  // Strings.
  } else if constexpr (requires { container.find(value) == container.end(); }) {
    return container.find(value) != container.end();
  } else {
    return std::find(std::begin(container), std::end(container), value) !=
           std::end(container);
  }
}

}  // namespace base

#endif  // BASE_CONTAINERS_CONTAINS_H_
