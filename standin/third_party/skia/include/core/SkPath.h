// A path as views clip to it: here only the rounded rectangles added to
// it, kept as values. Nothing is drawn.
//
//   SkPath path;
//   path.addRoundRect(SkRect::MakeXYWH(0, 0, 358, 238), 4, 4);
//
// A plain value. Threading: one sequence at a time.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_

#include <vector>

#include "third_party/skia/include/core/SkRect.h"

class SkPath {
 public:
  struct RoundRect {
    SkRect rect;
    SkScalar rx = 0;
    SkScalar ry = 0;
    bool operator==(const RoundRect&) const = default;
  };

  SkPath& addRoundRect(const SkRect& rect, SkScalar rx, SkScalar ry) {
    round_rects_.push_back({rect, rx, ry});
    return *this;
  }
  bool isEmpty() const { return round_rects_.empty(); }
  const std::vector<RoundRect>& round_rects() const { return round_rects_; }

 private:
  std::vector<RoundRect> round_rects_;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_
