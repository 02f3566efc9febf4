// What a view fills its bounds with before its own painting: here a solid
// colour of the colour provider, by id. Nothing is drawn.
//
//   view->SetBackground(views::CreateThemedSolidBackground(kColorId));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BACKGROUND_H_
#define STANDIN_UI_VIEWS_BACKGROUND_H_

#include <memory>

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

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BACKGROUND_H_
