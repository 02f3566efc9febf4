// An image of the native UI: here a vector icon of a size in a colour of
// the colour provider, by id. Empty until made from an icon.
//
//   ui::ImageModel icon = ui::ImageModel::FromVectorIcon(kIcon, 369, 16);
//
// Copyable. Threading: any.

#ifndef STANDIN_UI_BASE_MODELS_IMAGE_MODEL_H_
#define STANDIN_UI_BASE_MODELS_IMAGE_MODEL_H_

#include "ui/gfx/image/image_skia.h"
#include "ui/gfx/vector_icon_types.h"

namespace ui {

class ImageModel {
 public:
  // `icon` is a constant that outlives the model. A size of 0 draws the
  // icon at its own size.
  static ImageModel FromVectorIcon(const gfx::VectorIcon& icon,
                                   int color_id,
                                   int icon_size = 0) {
    ImageModel model;
    model.icon_ = &icon;
    model.color_id_ = color_id;
    model.size_ = icon_size;
    return model;
  }

  bool IsEmpty() const { return icon_ == nullptr && image_.isNull(); }
  const gfx::VectorIcon* vector_icon() const { return icon_; }
  int color_id() const { return color_id_; }
  int size() const { return size_; }

  // An image of pictures rather than of a vector icon.
  static ImageModel FromImageSkia(const gfx::ImageSkia& image) {
    ImageModel model;
    model.image_ = image;
    return model;
  }
  bool IsImage() const { return !image_.isNull(); }
  const gfx::ImageSkia& GetImage() const { return image_; }

 private:
  gfx::ImageSkia image_;
  const gfx::VectorIcon* icon_ = nullptr;
  int color_id_ = 0;
  int size_ = 0;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_MODELS_IMAGE_MODEL_H_
