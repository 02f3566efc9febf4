/*
 * Rates a download by a fixed order of checks in which the first match wins, so a target the user
 * chose is not dangerous even for an unapproved extension.
 */
#include "chrome/browser/download/download_target_determiner.h"

namespace {
DownloadTargetDeterminer::FileTypeDangerLevelStep g_file_type_step = nullptr;
}  // namespace

// static
DownloadFileType::DangerLevel DownloadTargetDeterminer::GetDangerLevel(
    const DownloadDangerInputs& inputs) {
  if (inputs.user_chose_target) {
    return DownloadFileType::NOT_DANGEROUS;
  }
  if (inputs.unapproved_extension) {
    return DownloadFileType::DANGEROUS;
  }
  // With a gesture but 0 prior visits and no typed address, ALLOW_ON_USER_GESTURE falls through to
  // the step below.
  if (inputs.file_type_level == DownloadFileType::ALLOW_ON_USER_GESTURE &&
      (inputs.typed_in_address_bar ||
       (inputs.has_user_gesture && inputs.prior_visits_to_referrer > 0))) {
    return DownloadFileType::NOT_DANGEROUS;
  }
  return g_file_type_step ? g_file_type_step(inputs.file_type_level)
                          : inputs.file_type_level;
}

// static
void DownloadTargetDeterminer::SetEmbedderFileTypeDangerLevelStep(
    FileTypeDangerLevelStep step) {
  g_file_type_step = step;
}
