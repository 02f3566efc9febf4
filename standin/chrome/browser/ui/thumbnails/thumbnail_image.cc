/*
 * Holds one image and hands it to its subscribers, either when a new one is assigned or on
 * request.
 */
#include "chrome/browser/ui/thumbnails/thumbnail_image.h"

#include <algorithm>
#include <utility>

ThumbnailImage::Subscription::Subscription(
    scoped_refptr<ThumbnailImage> thumbnail)
    : thumbnail_(std::move(thumbnail)) {}

ThumbnailImage::Subscription::~Subscription() {
  // Runs while thumbnail_ still holds its reference, so the list is there to be erased from.
  std::erase(thumbnail_->subscribers_, this);
}

ThumbnailImage::ThumbnailImage() = default;

ThumbnailImage::~ThumbnailImage() = default;

std::unique_ptr<ThumbnailImage::Subscription> ThumbnailImage::Subscribe() {
  auto subscription =
      std::unique_ptr<Subscription>(new Subscription(base::WrapRefCounted(this)));
  // The list keeps a bare pointer; the caller's unique_ptr decides how long it stays.
  subscribers_.push_back(subscription.get());
  return subscription;
}

void ThumbnailImage::RequestThumbnailImage() {
  if (has_data()) {
    Deliver();
  }
}

void ThumbnailImage::AssignImage(const gfx::ImageSkia& image) {
  image_ = image;
  Deliver();
}

void ThumbnailImage::Deliver() {
  // A callback may drop its own subscription; run over a copy.
  const std::vector<Subscription*> subscribers = subscribers_;
  for (Subscription* subscription : subscribers) {
    // An earlier callback may have destroyed this subscription, so it is looked up before being
    // touched.
    if (std::ranges::find(subscribers_, subscription) != subscribers_.end() &&
        subscription->callback_) {
      subscription->callback_.Run(image_);
    }
  }
}
