/*
 * Answers questions about the chosen background by reading the profile's preferences afresh on
 * each call, so a changed choice shows at once and nothing needs invalidating. Conversions between
 * names, addresses and paths are left to the image name functions. Construction may also start
 * moving an old single image; the preferences change only when the file manager replies, in
 * OnMigrateCustomImage.
 */
#include "browser/ntp_background/pelva_ntp_custom_background_service_delegate.h"

#include "base/functional/bind.h"
#include "base/logging.h"
#include "browser/ntp_background/custom_background_file_manager.h"
#include "browser/ntp_background/custom_background_image_names.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/prefs/pref_service.h"

using ntp_background_images::NTPBackgroundPrefs;

namespace {

// The one image a profile could hold before it kept a list of them.
constexpr char kOldCustomImageName[] = "sanitized_background_image.png";

}  // namespace

PelvaNTPCustomBackgroundServiceDelegate::
    PelvaNTPCustomBackgroundServiceDelegate(Profile* profile)
    : profile_(profile),
      file_manager_(std::make_unique<CustomBackgroundFileManager>(profile)) {
  // Runs in the body because it needs file_manager_ already built.
  MigrateCustomImage();
}

PelvaNTPCustomBackgroundServiceDelegate::
    ~PelvaNTPCustomBackgroundServiceDelegate() = default;

// static
bool PelvaNTPCustomBackgroundServiceDelegate::IsCustomImageBackgroundEnabled(
    PrefService* pref_service) {
  // Checked before the stored type, which can still say custom image while policy is in force.
  if (pref_service->IsManagedPreference(prefs::kNtpCustomBackgroundDict)) {
    return false;
  }
  return NTPBackgroundPrefs(pref_service).GetType() ==
         NTPBackgroundPrefs::Type::kCustomImage;
}

bool PelvaNTPCustomBackgroundServiceDelegate::IsCustomImageBackgroundEnabled()
    const {
  return IsCustomImageBackgroundEnabled(profile_->GetPrefs());
}

base::FilePath
PelvaNTPCustomBackgroundServiceDelegate::GetCustomBackgroundImageLocalFilePath(
    const GURL& url) const {
  return CustomImageLocalPathFromURL(profile_->GetPath(), url);
}

GURL PelvaNTPCustomBackgroundServiceDelegate::GetCustomBackgroundImageURL()
    const {
  return CustomImageURLFromFileName(
      NTPBackgroundPrefs(profile_->GetPrefs()).GetSelectedValue());
}

bool PelvaNTPCustomBackgroundServiceDelegate::IsColorBackgroundEnabled() const {
  return NTPBackgroundPrefs(profile_->GetPrefs()).GetType() ==
         NTPBackgroundPrefs::Type::kColor;
}

// Colours and image names share the one selected value, so the type decides whether it may be read
// as a colour.
std::string PelvaNTPCustomBackgroundServiceDelegate::GetColor() const {
  return IsColorBackgroundEnabled()
             ? NTPBackgroundPrefs(profile_->GetPrefs()).GetSelectedValue()
             : std::string();
}

bool PelvaNTPCustomBackgroundServiceDelegate::ShouldUseRandomValue() const {
  return NTPBackgroundPrefs(profile_->GetPrefs()).ShouldUseRandomValue();
}

// An empty list under the custom image type marks a profile not yet migrated. Either outcome ends
// that state: success fills the list, failure changes the type, so a later start returns early.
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
    // The file keeps its name in the new directory, so the selected value and the list entry are
    // that same name.
    background.SetSelectedValue(kOldCustomImageName);
    background.AddCustomImageToList(kOldCustomImageName);
    return;
  }
  LOG(ERROR) << "Failed to migrate Custom background image. Resets to "
                "default background";
  // The random flag and selected value described the lost image, so they are reset along with the
  // type; a stored "random" of false would otherwise stop the default images from rotating.
  background.SetType(NTPBackgroundPrefs::Type::kPelvaBackground);
  background.SetShouldUseRandomValue(true);
  background.SetSelectedValue("");
}
