/*
 * Turns the profile's background choice into a dictionary for the new tab page.
 * BuildDisplayedWallpaper decides whether there is anything to report, from the show-background
 * preference, the custom background service and the stored type, and then calls
 * BuildWallpaperDictionary, which reads the same sources again to fill in the entries. Nothing is
 * cached, so a changed preference shows in the next call.
 */
#include "components/ntp_background_images/browser/view_counter_service.h"

#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/ntp_background_images/browser/pelva_ntp_custom_background_service.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_service.h"

namespace ntp_background_images {

ViewCounterService::ViewCounterService(
    PrefService* prefs,
    PelvaNTPCustomBackgroundService* custom_background_service)
    : prefs_(prefs), custom_background_service_(custom_background_service) {}

ViewCounterService::~ViewCounterService() = default;

std::optional<base::Value::Dict> ViewCounterService::BuildDisplayedWallpaper()
    const {
  if (!prefs_->GetBoolean(prefs::kNewTabPageShowBackgroundImage) ||
      !custom_background_service_) {
    return std::nullopt;
  }
  // An enabled custom image passes whatever the stored type is; without one, just the colour type
  // does.
  if (!custom_background_service_->IsCustomImageBackgroundEnabled() &&
      NTPBackgroundPrefs(prefs_).GetType() !=
          NTPBackgroundPrefs::Type::kColor) {
    return std::nullopt;
  }
  base::Value::Dict wallpaper = BuildWallpaperDictionary();
  if (wallpaper.empty()) {
    return std::nullopt;
  }
  return wallpaper;
}

// Needs a non-null custom background service, which BuildDisplayedWallpaper checks first.
base::Value::Dict ViewCounterService::BuildWallpaperDictionary() const {
  base::Value::Dict wallpaper;
  wallpaper.Set("isBackground", true);
  const char* type = nullptr;
  // The image is tested before the colour, so it wins when both would apply.
  if (custom_background_service_->IsCustomImageBackgroundEnabled()) {
    wallpaper.Set(
        "wallpaperImageUrl",
        custom_background_service_->GetCustomBackgroundImageURL().spec());
    type = "image";
  } else if (NTPBackgroundPrefs(prefs_).GetType() ==
             NTPBackgroundPrefs::Type::kColor) {
    wallpaper.Set("wallpaperColor", custom_background_service_->GetColor());
    type = "color";
  } else {
    // Neither image nor colour: the result holds "isBackground" alone.
    return wallpaper;
  }
  wallpaper.Set("type", type);
  wallpaper.Set("random", custom_background_service_->ShouldUseRandomValue());
  return wallpaper;
}

}  // namespace ntp_background_images
