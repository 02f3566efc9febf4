#include "ui/views/controls/image_view.h"

namespace ui {

// static
ImageModel ImageModel::FromVectorIcon(const gfx::VectorIcon& icon,
                                      int color_id,
                                      int icon_size) {
  ImageModel model;
  model.icon_ = &icon;
  model.color_id_ = color_id;
  model.size_ = icon_size;
  return model;
}

}  // namespace ui

namespace views {

ImageView::ImageView() = default;

ImageView::~ImageView() = default;

gfx::Size ImageView::CalculatePreferredSize() const {
  return gfx::Size(image_.size(), image_.size());
}

}  // namespace views
