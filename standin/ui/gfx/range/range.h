// A range of positions in a text: a start and an end, either of which may be
// the greater (a selection made backwards ends before it starts).
//
//   gfx::Range selection(0, 5);
//   selection.GetMin();  // 0
//
// A plain value.

#ifndef STANDIN_UI_GFX_RANGE_RANGE_H_
#define STANDIN_UI_GFX_RANGE_RANGE_H_

#include <stddef.h>

#include <algorithm>

namespace gfx {

class Range {
 public:
  constexpr Range() = default;
  constexpr explicit Range(size_t position) : start_(position), end_(position) {}
  constexpr Range(size_t start, size_t end) : start_(start), end_(end) {}

  constexpr size_t start() const { return start_; }
  constexpr size_t end() const { return end_; }
  constexpr size_t GetMin() const { return std::min(start_, end_); }
  constexpr size_t GetMax() const { return std::max(start_, end_); }
  constexpr size_t length() const { return GetMax() - GetMin(); }
  constexpr bool is_empty() const { return start_ == end_; }

  constexpr bool operator==(const Range& other) const = default;

 private:
  size_t start_ = 0;
  size_t end_ = 0;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_RANGE_RANGE_H_
