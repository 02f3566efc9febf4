// The space a view keeps around its content. Nothing is drawn; the insets
// are what layout and painting read.
//
//   view->SetBorder(views::CreateEmptyBorder(gfx::Insets::TLBR(0, 3, 0, 3)));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BORDER_H_
#define STANDIN_UI_VIEWS_BORDER_H_

#include <memory>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_id.h"
#include "ui/gfx/geometry/insets.h"

namespace gfx {
class Canvas;
}

namespace views {

class View;

class Border {
 public:
  explicit Border(const gfx::Insets& insets) : insets_(insets) {}
  Border(const Border&) = delete;
  Border& operator=(const Border&) = delete;
  virtual ~Border() = default;

  const gfx::Insets& GetInsets() const { return insets_; }

  // Paints the border around `view`'s contents; nothing by default.
  virtual void Paint(const View& view, gfx::Canvas* canvas) {}

 private:
  const gfx::Insets insets_;
};

inline std::unique_ptr<Border> CreateEmptyBorder(const gfx::Insets& insets) {
  return std::make_unique<Border>(insets);
}

// A rounded rectangle line of `thickness` inside the bounds, in a colour of
// the colour provider; its insets are the thickness on every side.
class RoundedRectBorder : public Border {
 public:
  RoundedRectBorder(int thickness, float corner_radius, ui::ColorId color_id)
      : Border(gfx::Insets(thickness)),
        thickness_(thickness),
        corner_radius_(corner_radius),
        color_id_(color_id) {}

  int thickness() const { return thickness_; }
  float corner_radius() const { return corner_radius_; }
  ui::ColorId color_id() const { return color_id_; }

 private:
  const int thickness_;
  const float corner_radius_;
  const ui::ColorId color_id_;
};

inline std::unique_ptr<Border> CreateThemedRoundedRectBorder(
    int thickness,
    float corner_radius,
    ui::ColorId color_id) {
  return std::make_unique<RoundedRectBorder>(thickness, corner_radius,
                                             color_id);
}

// A rounded rectangle line of `thickness` in a colour already resolved.
class SolidRoundedRectBorder : public Border {
 public:
  SolidRoundedRectBorder(int thickness, float corner_radius, SkColor color)
      : Border(gfx::Insets(thickness)),
        thickness_(thickness),
        corner_radius_(corner_radius),
        color_(color) {}

  int thickness() const { return thickness_; }
  float corner_radius() const { return corner_radius_; }
  SkColor color() const { return color_; }

 private:
  const int thickness_;
  const float corner_radius_;
  const SkColor color_;
};

inline std::unique_ptr<Border> CreateRoundedRectBorder(int thickness,
                                                       float corner_radius,
                                                       SkColor color) {
  return std::make_unique<SolidRoundedRectBorder>(thickness, corner_radius,
                                                  color);
}

// Another border with padding around it: its insets are the other's plus
// the padding.
class PaddedBorder : public Border {
 public:
  PaddedBorder(std::unique_ptr<Border> border, const gfx::Insets& padding)
      : Border(border->GetInsets() + padding),
        border_(std::move(border)),
        padding_(padding) {}

  const Border* inner() const { return border_.get(); }
  const gfx::Insets& padding() const { return padding_; }

 private:
  const std::unique_ptr<Border> border_;
  const gfx::Insets padding_;
};

inline std::unique_ptr<Border> CreatePaddedBorder(
    std::unique_ptr<Border> border,
    const gfx::Insets& padding) {
  return std::make_unique<PaddedBorder>(std::move(border), padding);
}

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BORDER_H_
