// A profile's custom new tab page background: the user's stored images or a
// colour, answered by the delegate the service owns until shutdown.
//
//   service->IsCustomImageBackgroundEnabled();
//   service->GetImageFilePath(GURL("chrome://custom-wallpaper/a.png"));
//
// Threading: the UI thread. After Shutdown() every answer is empty.

#ifndef COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_H_
#define COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_H_

#include <memory>
#include <string>

#include "base/files/file_path.h"
#include "components/keyed_service/core/keyed_service.h"
#include "url/gurl.h"

namespace ntp_background_images {

class PelvaNTPCustomBackgroundService : public KeyedService {
 public:
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // An uploaded image is the active background.
    virtual bool IsCustomImageBackgroundEnabled() const = 0;
    // The file the image address names; empty when it names none.
    virtual base::FilePath GetCustomBackgroundImageLocalFilePath(
        const GURL& url) const = 0;
    virtual GURL GetCustomBackgroundImageURL() const = 0;
    virtual bool IsColorBackgroundEnabled() const = 0;
    virtual std::string GetColor() const = 0;
    virtual bool ShouldUseRandomValue() const = 0;
  };

  explicit PelvaNTPCustomBackgroundService(std::unique_ptr<Delegate> delegate);
  PelvaNTPCustomBackgroundService(const PelvaNTPCustomBackgroundService&) =
      delete;
  PelvaNTPCustomBackgroundService& operator=(
      const PelvaNTPCustomBackgroundService&) = delete;
  ~PelvaNTPCustomBackgroundService() override;

  // KeyedService: destroys the delegate.
  void Shutdown() override;

  bool IsCustomImageBackgroundEnabled() const;
  bool IsColorBackgroundEnabled() const;
  GURL GetCustomBackgroundImageURL() const;
  std::string GetColor() const;
  bool ShouldUseRandomValue() const;
  base::FilePath GetImageFilePath(const GURL& url) const;

 private:
  std::unique_ptr<Delegate> delegate_;
};

}  // namespace ntp_background_images

#endif  // COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_H_
