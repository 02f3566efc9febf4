// An image: here a vector icon of a size in a colour of the colour
// provider, by id.
//
//   auto* icon = row->AddChildView(std::make_unique<views::ImageView>());
//   icon->SetImage(ui::ImageModel::FromVectorIcon(kIcon, 369, 16));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_IMAGE_VIEW_H_
#define STANDIN_UI_VIEWS_CONTROLS_IMAGE_VIEW_H_

#include <optional>

#include "ui/base/models/image_model.h"
#include "ui/gfx/image/image_skia.h"
#include "ui/views/view.h"

namespace views {

class ImageView : public View {
  VIEWS_METADATA("ImageView", View)

 public:
  ImageView();
  ~ImageView() override;

  void SetImage(const ui::ImageModel& image) { image_ = image; }
  const ui::ImageModel& GetImageModel() const { return image_; }

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  ui::ImageModel image_;

  // A picture, drawn at the image size when one is set (else at its own),
  // centred in the contents bounds.
 public:
  void SetImage(const gfx::ImageSkia& image) { image_skia_ = image; }
  const gfx::ImageSkia& GetImage() const { return image_skia_; }
  void SetImageSize(const gfx::Size& size) { image_size_ = size; }
  std::optional<gfx::Size> GetImageSize() const { return image_size_; }
  gfx::Rect GetImageBounds() const;

 private:
  gfx::ImageSkia image_skia_;
  std::optional<gfx::Size> image_size_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_IMAGE_VIEW_H_
