#include "browser/ntp_background/pelva_ntp_custom_background_service_delegate.h"

#include "base/functional/bind.h"
#include "base/logging.h"
#include "browser/ntp_background/custom_background_file_manager.h"
#include "browser/ntp_background/custom_background_image_names.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_service.h"

using ntp_background_images::NTPBackgroundPrefs;

namespace {

// The one image a profile could hold before it kept a list of them.
constexpr char kOldCustomImageName[] = "sanitized_background_image.png";

const std::string& SelectedValue(Profile* profile) {
  static const std::string kNone;
  const std::string* value =
      profile->GetPrefs()
          ->GetDict(ntp_background_images::prefs::kNewTabPageBackground)
          .FindString(
              ntp_background_images::prefs::kBackgroundSelectedValueKey);
  return value ? *value : kNone;
}

}  // namespace

PelvaNTPCustomBackgroundServiceDelegate::
    PelvaNTPCustomBackgroundServiceDelegate(Profile* profile)
    : profile_(profile),
      file_manager_(std::make_unique<CustomBackgroundFileManager>(profile)) {
  MigrateCustomImage();
}

PelvaNTPCustomBackgroundServiceDelegate::
    ~PelvaNTPCustomBackgroundServiceDelegate() = default;

bool PelvaNTPCustomBackgroundServiceDelegate::IsCustomImageBackgroundEnabled()
    const {
  if (profile_->GetPrefs()->IsManagedPreference(
          prefs::kNtpCustomBackgroundDict)) {
    return false;
  }
  return NTPBackgroundPrefs(profile_->GetPrefs()).GetType() ==
         NTPBackgroundPrefs::Type::kCustomImage;
}

base::FilePath
PelvaNTPCustomBackgroundServiceDelegate::GetCustomBackgroundImageLocalFilePath(
    const GURL& url) const {
  return CustomImageLocalPathFromURL(profile_->GetPath(), url);
}

GURL PelvaNTPCustomBackgroundServiceDelegate::GetCustomBackgroundImageURL()
    const {
  return CustomImageURLFromFileName(SelectedValue(profile_));
}

bool PelvaNTPCustomBackgroundServiceDelegate::IsColorBackgroundEnabled() const {
  return NTPBackgroundPrefs(profile_->GetPrefs()).GetType() ==
         NTPBackgroundPrefs::Type::kColor;
}

std::string PelvaNTPCustomBackgroundServiceDelegate::GetColor() const {
  return IsColorBackgroundEnabled() ? SelectedValue(profile_) : std::string();
}

bool PelvaNTPCustomBackgroundServiceDelegate::ShouldUseRandomValue() const {
  std::optional<bool> random =
      profile_->GetPrefs()
          ->GetDict(ntp_background_images::prefs::kNewTabPageBackground)
          .FindBool(ntp_background_images::prefs::kBackgroundRandomKey);
  if (random) {
    return *random;
  }
  return NTPBackgroundPrefs(profile_->GetPrefs()).GetType() ==
         NTPBackgroundPrefs::Type::kPelvaBackground;
}

void PelvaNTPCustomBackgroundServiceDelegate::MigrateCustomImage() {
  NTPBackgroundPrefs background(profile_->GetPrefs());
  if (background.GetType() != NTPBackgroundPrefs::Type::kCustomImage ||
      !background.GetCustomImageList().empty()) {
    return;
  }
  // The file manager's replies are dropped once this delegate is gone.
  file_manager_->MoveImage(
      profile_->GetPath().AppendASCII(kOldCustomImageName),
      base::BindOnce(
          &PelvaNTPCustomBackgroundServiceDelegate::OnMigrateCustomImage,
          base::Unretained(this)));
}

void PelvaNTPCustomBackgroundServiceDelegate::OnMigrateCustomImage(bool moved) {
  NTPBackgroundPrefs background(profile_->GetPrefs());
  if (moved) {
    background.SetSelectedValue(kOldCustomImageName);
    background.AddCustomImageToList(kOldCustomImageName);
    return;
  }
  LOG(ERROR) << "Failed to migrate Custom background image. Resets to "
                "default background";
  background.SetType(NTPBackgroundPrefs::Type::kPelvaBackground);
  background.SetShouldUseRandomValue(true);
  background.SetSelectedValue("");
}
