// A shape for focus rings and highlights. Headless: it keeps the rounded
// rectangles it was built from, in order.
//
//   SkPath path;
//   path.addRoundRect(SkRect::MakeWH(34, 28), 8, 8);
//
// A value type.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_

#include <vector>

#include "third_party/skia/include/core/SkRect.h"

class SkPath {
 public:
  struct RoundRect {
    SkRect rect;
    float rx;
    float ry;
    friend bool operator==(const RoundRect&, const RoundRect&) = default;
  };

  SkPath& addRoundRect(const SkRect& rect, float rx, float ry) {
    round_rects_.push_back({rect, rx, ry});
    return *this;
  }
  bool isEmpty() const { return round_rects_.empty(); }
  const std::vector<RoundRect>& round_rects() const { return round_rects_; }

 private:
  std::vector<RoundRect> round_rects_;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_
