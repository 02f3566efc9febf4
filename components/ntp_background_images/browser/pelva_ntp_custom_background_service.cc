/*
 * Forwards each question to the delegate it owns and substitutes false or an empty value when
 * there is none. Callers therefore need no check of their own for a service that has been shut
 * down but not yet destroyed.
 */
#include "components/ntp_background_images/browser/pelva_ntp_custom_background_service.h"

#include <utility>

namespace ntp_background_images {

PelvaNTPCustomBackgroundService::PelvaNTPCustomBackgroundService(
    std::unique_ptr<Delegate> delegate)
    : delegate_(std::move(delegate)) {}

PelvaNTPCustomBackgroundService::~PelvaNTPCustomBackgroundService() = default;

void PelvaNTPCustomBackgroundService::Shutdown() {
  // From here on the null delegate_ is the only sign of shutdown, which is why each getter tests
  // it before the call.
  delegate_.reset();
}

bool PelvaNTPCustomBackgroundService::IsCustomImageBackgroundEnabled() const {
  return delegate_ && delegate_->IsCustomImageBackgroundEnabled();
}

bool PelvaNTPCustomBackgroundService::IsColorBackgroundEnabled() const {
  return delegate_ && delegate_->IsColorBackgroundEnabled();
}

GURL PelvaNTPCustomBackgroundService::GetCustomBackgroundImageURL() const {
  return delegate_ ? delegate_->GetCustomBackgroundImageURL() : GURL();
}

std::string PelvaNTPCustomBackgroundService::GetColor() const {
  return delegate_ ? delegate_->GetColor() : std::string();
}

bool PelvaNTPCustomBackgroundService::ShouldUseRandomValue() const {
  return delegate_ && delegate_->ShouldUseRandomValue();
}

base::FilePath PelvaNTPCustomBackgroundService::GetImageFilePath(
    const GURL& url) const {
  // An empty path is also the delegate's answer for an address that names no file, so callers
  // handle both cases alike.
  return delegate_ ? delegate_->GetCustomBackgroundImageLocalFilePath(url)
                   : base::FilePath();
}

}  // namespace ntp_background_images
