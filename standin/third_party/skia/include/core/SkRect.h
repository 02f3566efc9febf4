// A rectangle of floats by its edges.
//
//   SkRect rect = SkRect::MakeWH(34, 28);
//
// A value type.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKRECT_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKRECT_H_

struct SkRect {
  static constexpr SkRect MakeXYWH(float x, float y, float w, float h) {
    return SkRect{x, y, x + w, y + h};
  }
  static constexpr SkRect MakeWH(float w, float h) {
    return MakeXYWH(0, 0, w, h);
  }
  constexpr float width() const { return fRight - fLeft; }
  constexpr float height() const { return fBottom - fTop; }
  friend constexpr bool operator==(const SkRect&, const SkRect&) = default;

  float fLeft = 0;
  float fTop = 0;
  float fRight = 0;
  float fBottom = 0;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKRECT_H_
