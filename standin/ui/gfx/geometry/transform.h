// A 2D affine transform of the plane: x' = a x + c y + tx,
// y' = b x + d y + ty. Composition follows the platform's order: Scale()
// and Translate() apply before what the transform already does.
//
//   gfx::Transform t;
//   t.Scale(0.7, 0.7);
//   gfx::TransformAboutPivot(gfx::Point(30, 30), t);
//
// A plain value.

#ifndef STANDIN_UI_GFX_GEOMETRY_TRANSFORM_H_
#define STANDIN_UI_GFX_GEOMETRY_TRANSFORM_H_

#include <cmath>

#include "ui/gfx/geometry/point.h"

namespace gfx {

class Transform {
 public:
  constexpr Transform() = default;

  static Transform MakeScale(double sx, double sy) {
    Transform t;
    t.a_ = sx;
    t.d_ = sy;
    return t;
  }
  static Transform MakeTranslation(double tx, double ty) {
    Transform t;
    t.tx_ = tx;
    t.ty_ = ty;
    return t;
  }

  // this = this * other: `other` applies first.
  void PreConcat(const Transform& other) { *this = Multiply(*this, other); }
  void Scale(double sx, double sy) { PreConcat(MakeScale(sx, sy)); }
  void Translate(double tx, double ty) { PreConcat(MakeTranslation(tx, ty)); }

  bool IsIdentity() const { return *this == Transform(); }
  // Rounded to the nearest point.
  Point MapPoint(const Point& point) const {
    return Point(
        static_cast<int>(std::lround(a_ * point.x() + c_ * point.y() + tx_)),
        static_cast<int>(std::lround(b_ * point.x() + d_ * point.y() + ty_)));
  }

  friend bool operator==(const Transform&, const Transform&) = default;

 private:
  static Transform Multiply(const Transform& l, const Transform& r) {
    Transform t;
    t.a_ = l.a_ * r.a_ + l.c_ * r.b_;
    t.b_ = l.b_ * r.a_ + l.d_ * r.b_;
    t.c_ = l.a_ * r.c_ + l.c_ * r.d_;
    t.d_ = l.b_ * r.c_ + l.d_ * r.d_;
    t.tx_ = l.a_ * r.tx_ + l.c_ * r.ty_ + l.tx_;
    t.ty_ = l.b_ * r.tx_ + l.d_ * r.ty_ + l.ty_;
    return t;
  }

  double a_ = 1;
  double b_ = 0;
  double c_ = 0;
  double d_ = 1;
  double tx_ = 0;
  double ty_ = 0;
};

// `transform` applied about `pivot` instead of the origin.
inline Transform TransformAboutPivot(const Point& pivot,
                                     const Transform& transform) {
  Transform result = Transform::MakeTranslation(pivot.x(), pivot.y());
  result.PreConcat(transform);
  result.Translate(-pivot.x(), -pivot.y());
  return result;
}

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_TRANSFORM_H_
