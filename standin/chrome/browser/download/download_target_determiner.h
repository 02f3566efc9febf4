// How dangerous a download is, decided when its target is chosen: what the
// person chose or the earlier checks settle first, else what the file
// type's policy says (an embedder's step may change that last answer). The
// file-type policy table itself is not stood in: its answer is an input.
//
//   DownloadFileType::DangerLevel level =
//       DownloadTargetDeterminer::GetDangerLevel(inputs);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_DOWNLOAD_DOWNLOAD_TARGET_DETERMINER_H_
#define STANDIN_CHROME_BROWSER_DOWNLOAD_DOWNLOAD_TARGET_DETERMINER_H_

namespace DownloadFileType {
// The platform's numbering.
enum DangerLevel {
  NOT_DANGEROUS = 0,
  ALLOW_ON_USER_GESTURE = 1,
  DANGEROUS = 2,
};
}  // namespace DownloadFileType

// What the decision looks at.
struct DownloadDangerInputs {
  // The person picked the target (a save-as prompt, or a forced path).
  bool user_chose_target = false;
  // An extension package that no store install approved.
  bool unapproved_extension = false;
  // The file type's policy answer for the target's name.
  DownloadFileType::DangerLevel file_type_level =
      DownloadFileType::NOT_DANGEROUS;
  bool has_user_gesture = false;
  // The download was started from the address bar.
  bool typed_in_address_bar = false;
  int prior_visits_to_referrer = 0;
};

class DownloadTargetDeterminer {
 public:
  // Turns the file type's level into the download's; the default keeps it.
  using FileTypeDangerLevelStep =
      DownloadFileType::DangerLevel (*)(DownloadFileType::DangerLevel);

  static DownloadFileType::DangerLevel GetDangerLevel(
      const DownloadDangerInputs& inputs);
  // Installed once by the embedder at start-up.
  static void SetEmbedderFileTypeDangerLevelStep(FileTypeDangerLevelStep step);
};

#endif  // STANDIN_CHROME_BROWSER_DOWNLOAD_DOWNLOAD_TARGET_DETERMINER_H_
