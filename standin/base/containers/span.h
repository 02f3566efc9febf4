// base::span is the standard library's span: a borrowed, contiguous view whose
// data must outlive it.

#ifndef BASE_CONTAINERS_SPAN_H_
#define BASE_CONTAINERS_SPAN_H_

#include <stddef.h>

#include <span>

namespace base {

template <typename T, size_t Extent = std::dynamic_extent>
using span = std::span<T, Extent>;

}  // namespace base

#endif  // BASE_CONTAINERS_SPAN_H_
