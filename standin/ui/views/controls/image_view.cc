/*
 * Sizes the view and places its picture. A set image size drives both results: the preferred size
 * adds the insets to it, and GetImageBounds() centres it in the contents bounds.
 */
#include "ui/views/controls/image_view.h"

namespace views {

ImageView::ImageView() = default;

ImageView::~ImageView() = default;

gfx::Size ImageView::CalculatePreferredSize() const {
  if (image_size_) {
    const gfx::Insets insets = GetInsets();
    return gfx::Size(image_size_->width() + insets.left() + insets.right(),
                     image_size_->height() + insets.top() + insets.bottom());
  }
  return gfx::Size(image_.size(), image_.size());
}

gfx::Rect ImageView::GetImageBounds() const {
  const gfx::Size size = image_size_.value_or(image_skia_.size());
  const gfx::Rect area = GetContentsBounds();
  // A picture larger than the area gets a negative offset and overhangs on both sides.
  return gfx::Rect(area.x() + (area.width() - size.width()) / 2,
                   area.y() + (area.height() - size.height()) / 2,
                   size.width(), size.height());
}

}  // namespace views
