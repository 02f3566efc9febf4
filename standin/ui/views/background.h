// What a view fills its bounds with before its own painting: here a solid
// colour of the colour provider, by id. Nothing is drawn.
//
//   view->SetBackground(views::CreateThemedSolidBackground(kColorId));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BACKGROUND_H_
#define STANDIN_UI_VIEWS_BACKGROUND_H_

#include <memory>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_id.h"

namespace views {

class Background {
 public:
  explicit Background(ui::ColorId color_id) : color_id_(color_id) {}
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  virtual ~Background() = default;

  ui::ColorId color_id() const { return color_id_; }

 private:
  const ui::ColorId color_id_;
};

inline std::unique_ptr<Background> CreateThemedSolidBackground(
    ui::ColorId color_id) {
  return std::make_unique<Background>(color_id);
}

// A rounded rectangle filled with a colour already resolved, inset from the
// bounds (for a border drawn around it). Its colour id is unused (0).
class RoundedRectBackground : public Background {
 public:
  RoundedRectBackground(SkColor color, float radius, int for_border_thickness)
      : Background(ui::ColorId{0}),
        color_(color),
        radius_(radius),
        for_border_thickness_(for_border_thickness) {}

  SkColor color() const { return color_; }
  float radius() const { return radius_; }
  int for_border_thickness() const { return for_border_thickness_; }

 private:
  const SkColor color_;
  const float radius_;
  const int for_border_thickness_;
};

inline std::unique_ptr<Background> CreateRoundedRectBackground(
    SkColor color,
    float radius,
    int for_border_thickness = 0) {
  return std::make_unique<RoundedRectBackground>(color, radius,
                                                 for_border_thickness);
}

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BACKGROUND_H_
