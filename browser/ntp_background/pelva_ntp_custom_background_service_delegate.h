// Answers the custom background service's questions from the profile: the
// background choice in its preferences, whether policy sets the background,
// and the profile's directory of stored images. Made once per profile, it
// moves a single image kept from before the list of stored images into the
// directory.
//
//   auto delegate =
//       std::make_unique<PelvaNTPCustomBackgroundServiceDelegate>(profile);
//
// Threading: the UI thread. The profile outlives the delegate.

#ifndef BROWSER_NTP_BACKGROUND_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_DELEGATE_H_
#define BROWSER_NTP_BACKGROUND_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_DELEGATE_H_

#include <memory>
#include <string>

#include "base/memory/raw_ptr.h"
#include "components/ntp_background_images/browser/pelva_ntp_custom_background_service.h"

class CustomBackgroundFileManager;
class PrefService;
class Profile;

class PelvaNTPCustomBackgroundServiceDelegate
    : public ntp_background_images::PelvaNTPCustomBackgroundService::Delegate {
 public:
  explicit PelvaNTPCustomBackgroundServiceDelegate(Profile* profile);
  PelvaNTPCustomBackgroundServiceDelegate(
      const PelvaNTPCustomBackgroundServiceDelegate&) = delete;
  PelvaNTPCustomBackgroundServiceDelegate& operator=(
      const PelvaNTPCustomBackgroundServiceDelegate&) = delete;
  ~PelvaNTPCustomBackgroundServiceDelegate() override;

  // Whether the background in `pref_service` is one of the user's images:
  // false while policy sets the background, whatever the stored kind.
  static bool IsCustomImageBackgroundEnabled(PrefService* pref_service);

  // PelvaNTPCustomBackgroundService::Delegate:
  // False while policy sets the background, whatever the stored kind.
  bool IsCustomImageBackgroundEnabled() const override;
  // Empty unless the address names one file directly in the images
  // directory.
  base::FilePath GetCustomBackgroundImageLocalFilePath(
      const GURL& url) const override;
  GURL GetCustomBackgroundImageURL() const override;
  bool IsColorBackgroundEnabled() const override;
  std::string GetColor() const override;
  // The stored "random"; without one, true for the system's images only.
  bool ShouldUseRandomValue() const override;

 private:
  void MigrateCustomImage();
  void OnMigrateCustomImage(bool moved);

  const raw_ptr<Profile> profile_;
  std::unique_ptr<CustomBackgroundFileManager> file_manager_;
};

#endif  // BROWSER_NTP_BACKGROUND_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_DELEGATE_H_
