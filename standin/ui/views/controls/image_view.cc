#include "ui/views/controls/image_view.h"

namespace views {

ImageView::ImageView() = default;

ImageView::~ImageView() = default;

gfx::Size ImageView::CalculatePreferredSize() const {
  return gfx::Size(image_.size(), image_.size());
}

}  // namespace views
