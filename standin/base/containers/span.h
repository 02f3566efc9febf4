// base::span is the standard library's span: a borrowed, contiguous view whose
// data must outlive it.

#ifndef BASE_CONTAINERS_SPAN_H_
#define BASE_CONTAINERS_SPAN_H_

#include <stddef.h>

#include <stdint.h>

#include <ranges>
#include <span>

namespace base {

template <typename T, size_t Extent = std::dynamic_extent>
using span = std::span<T, Extent>;

// The bytes of a contiguous range of one-byte elements (a string, a char
// array, a byte vector).
template <typename R>
  requires std::ranges::contiguous_range<R> &&
           (sizeof(std::ranges::range_value_t<R>) == 1)
span<const uint8_t> as_byte_span(const R& range) {
  return span<const uint8_t>(
      reinterpret_cast<const uint8_t*>(std::ranges::data(range)),
      std::ranges::size(range));
}
template <typename R>
  requires std::ranges::contiguous_range<R> &&
           (sizeof(std::ranges::range_value_t<R>) == 1)
span<uint8_t> as_writable_byte_span(R&& range) {
  return span<uint8_t>(reinterpret_cast<uint8_t*>(std::ranges::data(range)),
                       std::ranges::size(range));
}

}  // namespace base

#endif  // BASE_CONTAINERS_SPAN_H_
