// What the new tab page shows as its background beyond the system's own
// images: the wallpaper dictionary of the profile's custom background.
//
//   std::optional<base::Value::Dict> wallpaper =
//       service->BuildDisplayedWallpaper();
//
// Threading: the UI thread. The preference service and the custom background
// service outlive this service.

#ifndef COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_VIEW_COUNTER_SERVICE_H_
#define COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_VIEW_COUNTER_SERVICE_H_

#include <optional>

#include "base/memory/raw_ptr.h"
#include "base/values.h"
#include "components/keyed_service/core/keyed_service.h"

class PrefService;

namespace ntp_background_images {

class PelvaNTPCustomBackgroundService;

class ViewCounterService : public KeyedService {
 public:
  // `custom_background_service` may be null.
  ViewCounterService(
      PrefService* prefs,
      PelvaNTPCustomBackgroundService* custom_background_service);
  ViewCounterService(const ViewCounterService&) = delete;
  ViewCounterService& operator=(const ViewCounterService&) = delete;
  ~ViewCounterService() override;

  // The wallpaper dictionary when the page shows a background image and the
  // choice is an uploaded image or a colour; the system's images are the
  // page's own, so they give none.
  std::optional<base::Value::Dict> BuildDisplayedWallpaper() const;

  // {"isBackground": true} and, for an uploaded image or a colour,
  // "wallpaperImageUrl" or "wallpaperColor", "type" ("image" or "color")
  // and "random".
  base::Value::Dict BuildWallpaperDictionary() const;

 private:
  raw_ptr<PrefService> prefs_;
  raw_ptr<PelvaNTPCustomBackgroundService> custom_background_service_;
};

}  // namespace ntp_background_images

#endif  // COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_VIEW_COUNTER_SERVICE_H_
