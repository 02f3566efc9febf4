// The system's last step of a download's danger decision: under the
// feature "pelva-override-download-danger-level" what the file type's
// policy calls dangerous downloads without a prompt. What the decision
// settled before that step stays as it was.
//
//   DownloadTargetDeterminer::SetEmbedderFileTypeDangerLevelStep(
//       &pelva::FileTypeDangerLevel);
//
// Threading: the UI thread.

#ifndef BROWSER_DOWNLOAD_PELVA_DOWNLOAD_DANGER_LEVEL_H_
#define BROWSER_DOWNLOAD_PELVA_DOWNLOAD_DANGER_LEVEL_H_

#include "base/feature_list.h"
#include "chrome/browser/download/download_target_determiner.h"

namespace pelva {

BASE_DECLARE_FEATURE(kPelvaOverrideDownloadDangerLevel);

DownloadFileType::DangerLevel FileTypeDangerLevel(
    DownloadFileType::DangerLevel policy_level);

}  // namespace pelva

#endif  // BROWSER_DOWNLOAD_PELVA_DOWNLOAD_DANGER_LEVEL_H_
