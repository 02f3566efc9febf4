// A shape for focus rings, highlights and outlines. Headless: it keeps the
// rounded rectangles and the line points it was built from, in order.
//
//   SkPath path;
//   path.addRoundRect(SkRect::MakeWH(34, 28), 8, 8);
//
// A value type.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_

#include <vector>

#include "third_party/skia/include/core/SkPoint.h"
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
  bool isEmpty() const { return round_rects_.empty() && points_.empty(); }
  const std::vector<RoundRect>& round_rects() const { return round_rects_; }

  // Lines: the points in the order moved and drawn to, and whether the
  // figure was closed back to its first point.
  SkPath& moveTo(float x, float y) {
    points_.push_back(SkPoint::Make(x, y));
    return *this;
  }
  SkPath& lineTo(float x, float y) { return moveTo(x, y); }
  SkPath& close() {
    closed_ = true;
    return *this;
  }
  const std::vector<SkPoint>& points() const { return points_; }
  bool is_closed() const { return closed_; }

 private:
  std::vector<RoundRect> round_rects_;
  std::vector<SkPoint> points_;
  bool closed_ = false;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPATH_H_
