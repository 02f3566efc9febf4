// The last captured picture of a tab's page, shared by whoever shows it.
// Observers subscribe; each subscription says the size it would like and
// takes every image delivered from then on. Capturing is the platform's;
// here a test (or the stand-in's capturer) assigns the image.
//
//   subscription_ = thumbnail->Subscribe();
//   subscription_->SetSizeHint(gfx::Size(358, 238));
//   subscription_->SetUncompressedImageCallback(base::BindRepeating(...));
//   thumbnail->RequestThumbnailImage();  // delivers the current image
//
// Reference-counted; a subscription must not outlive the image it was made
// from unless the image is kept (holders keep both). Threading: the UI
// thread.

#ifndef STANDIN_CHROME_BROWSER_UI_THUMBNAILS_THUMBNAIL_IMAGE_H_
#define STANDIN_CHROME_BROWSER_UI_THUMBNAILS_THUMBNAIL_IMAGE_H_

#include <memory>
#include <optional>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "ui/gfx/geometry/size.h"
#include "ui/gfx/image/image_skia.h"

class ThumbnailImage : public base::RefCounted<ThumbnailImage> {
 public:
  using UncompressedImageCallback =
      base::RepeatingCallback<void(gfx::ImageSkia)>;

  class Subscription {
   public:
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void SetSizeHint(std::optional<gfx::Size> size_hint) {
      size_hint_ = size_hint;
    }
    std::optional<gfx::Size> size_hint() const { return size_hint_; }
    void SetUncompressedImageCallback(UncompressedImageCallback callback) {
      callback_ = std::move(callback);
    }

   private:
    friend class ThumbnailImage;
    explicit Subscription(scoped_refptr<ThumbnailImage> thumbnail);

    scoped_refptr<ThumbnailImage> thumbnail_;
    std::optional<gfx::Size> size_hint_;
    UncompressedImageCallback callback_;
  };

  ThumbnailImage();
  ThumbnailImage(const ThumbnailImage&) = delete;
  ThumbnailImage& operator=(const ThumbnailImage&) = delete;

  [[nodiscard]] std::unique_ptr<Subscription> Subscribe();
  size_t subscriber_count() const { return subscribers_.size(); }

  bool has_data() const { return !image_.isNull(); }
  // Delivers the current image to every subscriber; nothing without one.
  void RequestThumbnailImage();
  // A newly captured image, delivered to every subscriber at once.
  void AssignImage(const gfx::ImageSkia& image);

 private:
  friend class base::RefCounted<ThumbnailImage>;
  ~ThumbnailImage();

  void Deliver();

  gfx::ImageSkia image_;
  // Not owned: each removes itself when it goes.
  std::vector<Subscription*> subscribers_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_THUMBNAILS_THUMBNAIL_IMAGE_H_
