// A point of floats.
//
//   SkPoint p = SkPoint::Make(0, 60);
//
// A value type.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPOINT_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPOINT_H_

struct SkPoint {
  static constexpr SkPoint Make(float x, float y) { return SkPoint{x, y}; }
  constexpr float x() const { return fX; }
  constexpr float y() const { return fY; }
  friend constexpr bool operator==(const SkPoint&, const SkPoint&) = default;

  float fX = 0;
  float fY = 0;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKPOINT_H_
