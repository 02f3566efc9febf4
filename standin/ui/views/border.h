// The space a view keeps around its content. Nothing is drawn; the insets
// are what layout and painting read.
//
//   view->SetBorder(views::CreateEmptyBorder(gfx::Insets::TLBR(0, 3, 0, 3)));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BORDER_H_
#define STANDIN_UI_VIEWS_BORDER_H_

#include <memory>

#include "ui/gfx/geometry/insets.h"

namespace views {

class Border {
 public:
  explicit Border(const gfx::Insets& insets) : insets_(insets) {}
  Border(const Border&) = delete;
  Border& operator=(const Border&) = delete;
  virtual ~Border() = default;

  const gfx::Insets& GetInsets() const { return insets_; }

 private:
  const gfx::Insets insets_;
};

inline std::unique_ptr<Border> CreateEmptyBorder(const gfx::Insets& insets) {
  return std::make_unique<Border>(insets);
}

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BORDER_H_
