// A picture at one or more scales. Headless: a representation holds no
// pixels, only its scale and the resource it was loaded from; an image may
// instead be drawn on demand by a source, which it shares with its copies.
//
//   gfx::ImageSkia icon;
//   icon.AddRepresentation(gfx::ImageSkiaRep(/*resource_id=*/1234, 1.0f));
//   gfx::ImageSkia badge(std::make_unique<MySource>(), gfx::Size(34, 28));
//
// Copyable. Threading: the UI thread.

#ifndef STANDIN_UI_GFX_IMAGE_IMAGE_SKIA_H_
#define STANDIN_UI_GFX_IMAGE_IMAGE_SKIA_H_

#include <memory>
#include <vector>

#include "ui/gfx/geometry/size.h"

namespace gfx {

// What draws an image on demand; the stand-in only keeps it.
class ImageSkiaSource {
 public:
  virtual ~ImageSkiaSource() = default;
};

class ImageSkiaRep {
 public:
  ImageSkiaRep() = default;
  // `resource_id` 0: not from a resource pack.
  ImageSkiaRep(int resource_id, float scale)
      : resource_id_(resource_id), scale_(scale) {}
  // `other`'s picture at `scale`.
  ImageSkiaRep(const ImageSkiaRep& other, float scale)
      : resource_id_(other.resource_id_), scale_(scale) {}
  ImageSkiaRep(const ImageSkiaRep&) = default;
  ImageSkiaRep& operator=(const ImageSkiaRep&) = default;

  int resource_id() const { return resource_id_; }
  float scale() const { return scale_; }

 private:
  int resource_id_ = 0;
  float scale_ = 1.0f;
};

class ImageSkia {
 public:
  ImageSkia() = default;
  ImageSkia(std::unique_ptr<ImageSkiaSource> source, const Size& size)
      : source_(std::move(source)), size_(size) {}
  ImageSkia(const ImageSkia&) = default;
  ImageSkia& operator=(const ImageSkia&) = default;
  ~ImageSkia() = default;

  bool isNull() const { return !source_ && reps_.empty(); }
  const Size& size() const { return size_; }
  // Null for an image of representations.
  ImageSkiaSource* source() const { return source_.get(); }

  // A representation at a scale already held is replaced.
  void AddRepresentation(const ImageSkiaRep& rep);
  const std::vector<ImageSkiaRep>& image_reps() const { return reps_; }
  // The representation at `scale`; an empty one when none is held.
  ImageSkiaRep GetRepresentation(float scale) const;

 private:
  std::shared_ptr<ImageSkiaSource> source_;
  Size size_;
  std::vector<ImageSkiaRep> reps_;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_IMAGE_IMAGE_SKIA_H_
