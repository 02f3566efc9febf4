/*
 * Passes the policy's level through while the feature is off, and turns every level,
 * ALLOW_ON_USER_GESTURE as well as DANGEROUS, into NOT_DANGEROUS while it is on.
 */
#include "browser/download/pelva_download_danger_level.h"

namespace pelva {

BASE_FEATURE(kPelvaOverrideDownloadDangerLevel,
             "pelva-override-download-danger-level",
             base::FEATURE_DISABLED_BY_DEFAULT);

DownloadFileType::DangerLevel FileTypeDangerLevel(
    DownloadFileType::DangerLevel policy_level) {
  return base::FeatureList::IsEnabled(kPelvaOverrideDownloadDangerLevel)
             ? DownloadFileType::NOT_DANGEROUS
             : policy_level;
}

}  // namespace pelva
