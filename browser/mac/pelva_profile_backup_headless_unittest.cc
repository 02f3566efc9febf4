// The real browser (build/Tessal.app), started headless twice on one
// user-data directory that holds data: the backup is made on the first start
// and never again.

#include <dirent.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "browser/mac/pelva_profile_backup.h"
#include "platform/mac/base/process/launch.h"

namespace {

// Matches the fixed middle of the folder name, so neither the day nor the directory's own name
// matters, and "Tessal" itself is not counted. A parent that cannot be opened gives an empty list,
// which fails the caller's check for one backup.
std::vector<std::string> Backups(const base::FilePath& parent) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(parent.value().c_str())) {
    while (struct dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name.find(" antes de 3.0 (") != std::string::npos) {
        names.push_back(name);
      }
    }
    closedir(dir);
  }
  return names;
}

TEST(ProfileBackupHeadlessTest, TwoStartsCopyOnce) {
  if (!base::PathExists(base::FilePath(TESSAL_LAUNCHER_PATH))) {
    GTEST_SKIP() << "No browser built at " << TESSAL_LAUNCHER_PATH;
  }
  base::ScopedTempDir parent;
  ASSERT_TRUE(parent.CreateUniqueTempDir());
  const base::FilePath user_data_dir = parent.GetPath().Append("Tessal");
  ASSERT_TRUE(base::CreateDirectory(user_data_dir));
  // Without this file the first start would take the directory for a new one, write the done
  // marker and copy nothing.
  ASSERT_TRUE(base::WriteFile(user_data_dir.Append("Local State"), "{}"));
  for (int start = 1; start <= 2; ++start) {
    // As tools/run starts it.
    base::Process browser = base::LaunchProcess(
        {TESSAL_LAUNCHER_PATH, "--headless",
         "--user-data-dir=" + user_data_dir.value()},
        {});
    ASSERT_TRUE(browser.IsValid());
    int exit_code = -1;
    // The second start uses the same directory, so the first browser has to be gone before the
    // loop goes on.
    ASSERT_TRUE(browser.WaitForExit(&exit_code));
    EXPECT_EQ(exit_code, 0) << "start " << start;
    // After the first start the count of 1 shows that a copy was made; after the second it shows
    // that no further folder was added.
    EXPECT_EQ(Backups(parent.GetPath()).size(), 1u) << "start " << start;
    EXPECT_TRUE(
        base::PathExists(user_data_dir.Append(kProfileBackupDoneMarker)));
  }
}

}  // namespace
