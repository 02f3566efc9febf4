/*
 * Makes the one-time copy of the user-data directory, trying the cheap reasons not to copy before
 * starting any work. A marker, a missing Local State file or a folder that already has today's
 * name each end the run early. Otherwise the file manager copies the tree and asks the delegate
 * about the items and errors it meets, and the singleton entries are then removed from the copy.
 * The marker written at the end decides what later starts do.
 */
#include "browser/mac/pelva_profile_backup.h"

#include <string_view>
#include <tuple>

#include "base/files/file_path.h"
#include "base/files/important_file_writer.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "chrome/common/chrome_paths.h"
#include "mac/foundation/ns_date_formatter.h"
#include "mac/foundation/ns_string.h"

namespace {

// The first two labels of each bundle identifier; the system names its
// temporary and hidden files after them.
constexpr std::string_view kBundleIdPrefixes[] = {
    TESSAL_BUNDLE_ID_PREFIX,
    TESSAL_UPSTREAM_BUNDLE_ID_PREFIX,
    TESSAL_PLATFORM_BUNDLE_ID_PREFIX,
};

// Entries that tie a directory to a running browser process. In a copy they would refer to a
// process that does not use it.
constexpr const char* kSingletonNames[] = {"SingletonLock", "SingletonSocket",
                                           "SingletonCookie"};

constexpr char kVanishedFileWarning[] =
    "Tessal: profile backup skipped a vanished file: ";
constexpr char kAttemptFailedPrefix[] = "Tessal: profile backup attempt ";

void WriteMarker(const base::FilePath& path) {
  // Empty text, atomically; a failed write only means the decision is made
  // again at the next start.
  std::ignore = base::ImportantFileWriter::WriteFileAtomically(path, "");
}

std::string BackupFolderName(const base::FilePath& user_data_dir) {
  NSDateFormatter formatter;
  // Western digits and the Gregorian calendar whatever the user's locale.
  formatter.setLocale("en_US_POSIX");
  formatter.setDateFormat("yyyy-MM-dd");
  // The three placeholders are filled in order: for a directory called "Tessal" on 17 December
  // 2026 they become "Tessal", "3.0" and "2026-12-17".
  return NSStringWithFormat(
      kProfileBackupFolderFormat,
      {user_data_dir.BaseName().value(), kProfileBackupRelease,
       formatter.stringFromDate(NSDate::date())});
}

}  // namespace

bool TessalProfileCopyDelegate::fileManagerShouldCopyItemAtPath(
    NSFileManager* manager,
    const std::string& src_path,
    const std::string& dst_path) {
  // Only the last path component is tested, so the rule holds at every depth of the tree.
  std::string name = base::FilePath(src_path).BaseName().value();
  std::string_view rest(name);
  if (!rest.starts_with('.')) {
    return true;
  }
  rest.remove_prefix(1);
  for (std::string_view prefix : kBundleIdPrefixes) {
    // The size test must come before the index. For ".org.chromium" the rest is exactly as long as
    // the prefix, and there is no character after it to read; for ".org.chromiumx.y" the next
    // character is "x", so the item is copied.
    if (rest.starts_with(prefix) && rest.size() > prefix.size() &&
        rest[prefix.size()] == '.') {
      return false;
    }
  }
  return true;
}

bool TessalProfileCopyDelegate::fileManagerShouldProceedAfterError(
    NSFileManager* manager,
    const NSError& error,
    const std::string& src_path,
    const std::string& dst_path) {
  // A missing file can be reported in two forms, as a Cocoa error of its own or as another error
  // that wraps ENOENT, so both are checked.
  const NSError* underlying = error.underlyingError();
  bool vanished = (error.domain == NSCocoaErrorDomain &&
                   (error.code == NSFileNoSuchFileError ||
                    error.code == NSFileReadNoSuchFileError)) ||
                  (underlying && underlying->domain == NSPOSIXErrorDomain &&
                   underlying->code == ENOENT);
  if (!vanished) {
    return false;
  }
  LOG(WARNING) << kVanishedFileWarning << src_path;
  return true;
}

void BackUpUserDataDirOnce() {
  base::FilePath user_data_dir;
  if (!base::PathService::Get(chrome::DIR_USER_DATA, &user_data_dir)) {
    return;
  }
  NSFileManager file_manager;
  const base::FilePath done_marker =
      user_data_dir.Append(kProfileBackupDoneMarker);
  const base::FilePath disabled_marker =
      user_data_dir.Append(kProfileBackupDisabledMarker);
  if (file_manager.fileExistsAtPath(done_marker.value()) ||
      file_manager.fileExistsAtPath(disabled_marker.value())) {
    return;
  }
  if (!file_manager.fileExistsAtPath(
          user_data_dir.Append("Local State").value())) {
    // A directory without Local State holds no data from earlier use. The marker is needed all the
    // same, because this run may create the file and the next start would then copy.
    WriteMarker(done_marker);
    return;
  }
  const base::FilePath backup =
      user_data_dir.DirName().Append(BackupFolderName(user_data_dir));
  if (file_manager.fileExistsAtPath(backup.value())) {
    WriteMarker(done_marker);
    return;
  }

  TessalProfileCopyDelegate delegate;
  file_manager.setDelegate(&delegate);
  bool copied = false;
  for (int attempt = 1; attempt <= 2 && !copied; ++attempt) {
    NSError error;
    copied = file_manager.copyItemAtPath(user_data_dir.value(), backup.value(),
                                         &error);
    if (!copied) {
      LOG(ERROR) << kAttemptFailedPrefix << attempt
                 << " failed: " << error.localizedDescription();
      // The copy refuses a destination that already exists, so whatever the first attempt left
      // would make the second one fail.
      file_manager.removeItemAtPath(backup.value(), nullptr);
    }
  }
  if (!copied) {
    WriteMarker(disabled_marker);
    return;
  }
  for (const char* name : kSingletonNames) {
    // Removal errors are ignored, since these entries need not exist. Only the top level of the
    // copy is touched; the original keeps its own.
    file_manager.removeItemAtPath(backup.Append(name).value(), nullptr);
  }
  // Written after the copy has ended, so the marker is not part of the backup.
  WriteMarker(done_marker);
}
