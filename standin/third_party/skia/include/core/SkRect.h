// A rectangle of float coordinates, as paths and clips take it.
//
//   SkRect r = SkRect::MakeXYWH(0, 0, 358, 238);
//
// A plain value. Threading: any.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKRECT_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKRECT_H_

using SkScalar = float;

struct SkRect {
  static constexpr SkRect MakeXYWH(SkScalar x,
                                   SkScalar y,
                                   SkScalar w,
                                   SkScalar h) {
    return SkRect{x, y, x + w, y + h};
  }
  constexpr SkScalar x() const { return fLeft; }
  constexpr SkScalar y() const { return fTop; }
  constexpr SkScalar width() const { return fRight - fLeft; }
  constexpr SkScalar height() const { return fBottom - fTop; }
  bool operator==(const SkRect&) const = default;

  SkScalar fLeft = 0;
  SkScalar fTop = 0;
  SkScalar fRight = 0;
  SkScalar fBottom = 0;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKRECT_H_
