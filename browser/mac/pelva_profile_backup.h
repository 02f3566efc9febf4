// The one-time backup of the user-data directory at start-up, before the
// browser-process object or any profile exists: a copy beside the directory,
// named from its name, the release and the day ("Tessal antes de 3.0
// (2026-12-17)"), once per directory. Two marker files inside the directory
// record that the decision was made ("Tessal 3 Profile") or that the backup
// must never run ("Tessal 3 Profile sin copia", written after two failed
// attempts, or by hand). It decides by itself whether a copy is due, logs
// what fails, and returns in every case: a failed backup never stops
// start-up.
//
//   BackUpUserDataDirOnce();  // then the platform's early step
//
// Threading: the UI thread, before other threads use the user-data
// directory; the copy blocks for as long as it takes.

#ifndef BROWSER_MAC_PELVA_PROFILE_BACKUP_H_
#define BROWSER_MAC_PELVA_PROFILE_BACKUP_H_

#include <string>

#include "mac/foundation/ns_file_manager.h"

inline constexpr char kProfileBackupDoneMarker[] = "Tessal 3 Profile";
inline constexpr char kProfileBackupDisabledMarker[] =
    "Tessal 3 Profile sin copia";
inline constexpr char kProfileBackupFolderFormat[] = "%@ antes de %@ (%@)";
inline constexpr char kProfileBackupRelease[] = "3.0";

// The copying file manager's delegate: leaves out the system's hidden files
// named after the three bundle identifiers, and skips files that vanish
// while the copy runs.
class TessalProfileCopyDelegate : public NSFileManagerDelegate {
 public:
  // No when the item's name is a dot, the first two labels of the
  // application's, the upstream browser's or the platform browser's bundle
  // identifier, and a dot.
  bool fileManagerShouldCopyItemAtPath(NSFileManager* manager,
                                       const std::string& src_path,
                                       const std::string& dst_path) override;
  // Yes, with a warning, for a vanished file (Cocoa codes 4 and 260, or an
  // underlying POSIX code 2); no for every other error.
  bool fileManagerShouldProceedAfterError(NSFileManager* manager,
                                          const NSError& error,
                                          const std::string& src_path,
                                          const std::string& dst_path) override;
};

void BackUpUserDataDirOnce();

#endif  // BROWSER_MAC_PELVA_PROFILE_BACKUP_H_
