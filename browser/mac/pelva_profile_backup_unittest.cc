// The profile backup on the real file system, in a temporary parent
// directory: when it copies, what the copy leaves out, how failures end, and
// that it runs before the browser-process object exists.

#include "browser/mac/pelva_profile_backup.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/simple_test_clock.h"
#include "browser/pelva_browser_main_parts_mac.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/startup_data.h"
#include "chrome/common/chrome_paths.h"
#include "mac/foundation/ns_date_formatter.h"
#include "mac/foundation/ns_file_manager.h"
#include "mac/test/scoped_icu_default_locale.h"

namespace {

// 2026-12-17, 12:00 UTC: the same day in every time zone but the farthest.
constexpr double kBackupDay = 1797508800;
// The name the code must arrive at from the directory name "Tessal", the release and the fixed
// clock.
constexpr char kBackupName[] = "Tessal antes de 3.0 (2026-12-17)";

// Points the user-data path at "Tessal" inside a fresh parent directory and stops the clock at the
// backup day. As the parent starts with nothing else in it, the tests can tell from its entries
// alone whether a copy was made.
class ProfileBackupTest : public testing::Test {
 protected:
  void SetUp() override {
    chrome::RegisterPathProvider();
    ASSERT_TRUE(parent_.CreateUniqueTempDir());
    user_data_dir_ = parent_.GetPath().Append("Tessal");
    ASSERT_TRUE(base::CreateDirectory(user_data_dir_));
    // The override sends the code under test to the temporary directory instead of the real one.
    // It lives as long as the fixture does.
    path_override_ = std::make_unique<base::ScopedPathOverride>(
        chrome::DIR_USER_DATA, user_data_dir_);
    clock_.SetNow(base::Time::FromSecondsSinceUnixEpoch(kBackupDay));
    mac::SetDateClockForTesting(&clock_);
  }
  // The hook and the clock are global to the process. Left set, they would refer to a finished
  // test's locals and to this fixture's clock.
  void TearDown() override {
    mac::SetCopyListingHookForTesting({});
    mac::SetDateClockForTesting(nullptr);
  }

  // Creates missing parent directories, so a nested name such as "Default/Cache/gone" needs no
  // preparation. A failed ASSERT leaves only this helper, with the test marked as failed.
  void Write(const std::string& relative, const std::string& text = "x") {
    base::FilePath path = user_data_dir_.Append(relative);
    ASSERT_TRUE(base::CreateDirectory(path.DirName()));
    ASSERT_TRUE(base::WriteFile(path, text));
  }
  // Links count whether or not they point anywhere.
  static bool Exists(const base::FilePath& path) {
    struct stat st;
    return lstat(path.value().c_str(), &st) == 0;
  }
  bool InUserData(const std::string& relative) const {
    return Exists(user_data_dir_.Append(relative));
  }
  base::FilePath backup() const { return parent_.GetPath().Append(kBackupName); }
  bool InBackup(const std::string& relative) const {
    return Exists(backup().Append(relative));
  }
  // The entries of the parent directory besides the user-data directory.
  size_t SiblingCount() const {
    // 0 means that no backup folder exists, 1 that there is one. The user-data directory must be
    // present, because 0 - 1 would wrap around in size_t.
    return ListDirectory(parent_.GetPath()).size() - 1;
  }
  // The names come in no particular order, and a directory that cannot be opened gives an empty
  // list.
  static std::vector<std::string> ListDirectory(const base::FilePath& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.value().c_str())) {
      while (struct dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") {
          names.push_back(name);
        }
      }
      closedir(d);
    }
    return names;
  }

  base::ScopedTempDir parent_;
  base::FilePath user_data_dir_;
  std::unique_ptr<base::ScopedPathOverride> path_override_;
  base::SimpleTestClock clock_;
};

TEST_F(ProfileBackupTest, NoLocalStateLeavesOnlyTheDoneMarker) {
  // A profile file alone does not make the directory count as used; the code looks for Local
  // State.
  Write("Default/Preferences");
  BackUpUserDataDirOnce();
  EXPECT_TRUE(InUserData(kProfileBackupDoneMarker));
  EXPECT_FALSE(InUserData(kProfileBackupDisabledMarker));
  EXPECT_EQ(SiblingCount(), 0u);
}

TEST_F(ProfileBackupTest, CopiesBesideTheDirectoryWithWesternDigits) {
  // A default locale that writes dates in its own digits.
  mac::test::ScopedICUDefaultLocale locale("ar_EG");
  NSDateFormatter local_formatter;
  local_formatter.setDateFormat("yyyy-MM-dd");
  // Makes sure the locale really changes the digits. If it did not, the test would pass even
  // without the fixed locale in BackupFolderName.
  ASSERT_NE(local_formatter.stringFromDate(NSDate::date()), "2026-12-17");

  Write("Local State", "{}");
  Write("Default/Preferences", "{\"a\":1}");
  BackUpUserDataDirOnce();
  std::string copied;
  EXPECT_TRUE(base::ReadFileToString(backup().Append("Default/Preferences"),
                                     &copied));
  EXPECT_EQ(copied, "{\"a\":1}");
  EXPECT_TRUE(InBackup("Local State"));
  EXPECT_TRUE(InUserData(kProfileBackupDoneMarker));
  EXPECT_EQ(SiblingCount(), 1u);
}

TEST_F(ProfileBackupTest, AnExistingTargetWritesTheDoneMarkerOnly) {
  Write("Local State");
  ASSERT_TRUE(base::CreateDirectory(backup()));
  BackUpUserDataDirOnce();
  // The folder was created empty, so finding no Local State in it shows that nothing was copied
  // into it.
  EXPECT_FALSE(InBackup("Local State"));
  EXPECT_TRUE(InUserData(kProfileBackupDoneMarker));
}

TEST_F(ProfileBackupTest, LeavesOutBundleNamedHiddenFilesAndSingletons) {
  const struct {
    const char* name;
    bool copied;
  } kItems[] = {
      {".org.chromium.Chromium.XyZ123", false},
      {".com.pelva.Browser.tmp", false},
      {".org.tessal.Tessal.abc", false},
      {"Default/.org.chromium.Chromium.nested", false},
      {".org.chromium", true},     // no dot after the labels
      {".org.chromiumx.y", true},  // other labels
      {"org.chromium.Chromium", true},
      {".hidden", true},
      {"Default/History", true},
      {"SingletonCookie", false},
      {"Default/SingletonLock", true},  // only the top-level ones go
  };
  // Local State is needed for the copy to start at all; the table then covers the delegate's name
  // rule and the removal of the singleton entries together.
  Write("Local State");
  for (const auto& item : kItems) {
    Write(item.name);
  }
  // The platform's lock and socket are links.
  ASSERT_EQ(symlink("host-1234", user_data_dir_.Append("SingletonLock")
                                     .value()
                                     .c_str()),
            0);
  ASSERT_EQ(symlink("/tmp/none/SingletonSocket",
                    user_data_dir_.Append("SingletonSocket").value().c_str()),
            0);
  BackUpUserDataDirOnce();
  for (const auto& item : kItems) {
    EXPECT_EQ(InBackup(item.name), item.copied) << item.name;
  }
  EXPECT_FALSE(InBackup("SingletonLock"));
  EXPECT_FALSE(InBackup("SingletonSocket"));
  // The lock must disappear from the copy alone, since the original directory is still in use.
  EXPECT_TRUE(InUserData("SingletonLock"));
}

TEST_F(ProfileBackupTest, CopiesLinksAsLinksWithoutFollowingThem) {
  base::ScopedTempDir foreign;
  ASSERT_TRUE(foreign.CreateUniqueTempDir());
  // A file outside the user-data directory, reached through the link. A copy that followed links
  // would bring it into the backup.
  ASSERT_TRUE(base::WriteFile(foreign.GetPath().Append("big"), "data"));
  Write("Local State");
  const std::string target = foreign.GetPath().value();
  ASSERT_EQ(symlink(target.c_str(),
                    user_data_dir_.Append("elsewhere").value().c_str()),
            0);
  BackUpUserDataDirOnce();
  struct stat st;
  ASSERT_EQ(lstat(backup().Append("elsewhere").value().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  char text[4096] = {};
  // readlink writes no terminating zero. The zeroed buffer and the size reduced by one make sure
  // that there is one.
  ASSERT_GT(readlink(backup().Append("elsewhere").value().c_str(), text,
                     sizeof(text) - 1),
            0);
  EXPECT_EQ(std::string(text), target);
}

TEST_F(ProfileBackupTest, AVanishedFileIsSkippedWithAWarning) {
  Write("Local State");
  Write("Default/Cache/gone");
  Write("Default/Cache/kept");
  const base::FilePath gone = user_data_dir_.Append("Default/Cache/gone");
  // The file has to disappear after its directory was listed and before it is copied. Deleted
  // earlier, it would not be listed and no warning would follow.
  mac::SetCopyListingHookForTesting([&](const std::string& directory) {
    if (directory == gone.DirName().value()) {
      base::DeleteFile(gone);
    }
  });
  base::test::ScopedLogCapture log;
  BackUpUserDataDirOnce();
  EXPECT_TRUE(log.Contains(
      "Tessal: profile backup skipped a vanished file: " + gone.value(),
      logging::LOGGING_WARNING));
  // The neighbour in the same directory shows that the copy went on after the error instead of
  // stopping there.
  EXPECT_TRUE(InBackup("Default/Cache/kept"));
  EXPECT_FALSE(InBackup("Default/Cache/gone"));
  EXPECT_TRUE(InUserData(kProfileBackupDoneMarker));
}

TEST_F(ProfileBackupTest, TwoFailedAttemptsDisableTheBackup) {
  Write("Local State");
  // A pipe cannot be copied (and must never be opened): every attempt fails.
  ASSERT_EQ(mkfifo(user_data_dir_.Append("pipe").value().c_str(), 0600), 0);
  // The error for the pipe is not one of a vanished file, so the delegate refuses to go on and the
  // whole attempt fails. Trying again changes nothing, which leads to the second message and the
  // disabled marker.
  base::test::ScopedLogCapture log;
  BackUpUserDataDirOnce();
  EXPECT_TRUE(log.Contains("Tessal: profile backup attempt 1 failed: ",
                           logging::LOGGING_ERROR));
  EXPECT_TRUE(log.Contains("Tessal: profile backup attempt 2 failed: ",
                           logging::LOGGING_ERROR));
  // Local State could already have been copied when the pipe failed, so this also checks that a
  // partial folder is removed.
  EXPECT_EQ(SiblingCount(), 0u);
  EXPECT_TRUE(InUserData(kProfileBackupDisabledMarker));
  EXPECT_FALSE(InUserData(kProfileBackupDoneMarker));

  // The marker stops every later run, even once the copy could succeed.
  ASSERT_TRUE(base::DeleteFile(user_data_dir_.Append("pipe")));
  // Local State is still there and the obstacle is gone, so the disabled marker is all that holds
  // this run back.
  BackUpUserDataDirOnce();
  EXPECT_EQ(SiblingCount(), 0u);
}

TEST_F(ProfileBackupTest, EitherMarkerStopsTheBackup) {
  for (const char* marker :
       {kProfileBackupDoneMarker, kProfileBackupDisabledMarker}) {
    Write("Local State");
    Write(marker, "");
    BackUpUserDataDirOnce();
    EXPECT_EQ(SiblingCount(), 0u) << marker;
    // Local State and the marker under test. A third entry would mean that the run had written the
    // other marker as well.
    EXPECT_EQ(ListDirectory(user_data_dir_).size(), 2u) << marker;
    // The next round must meet its own marker alone, or it would prove nothing about that one.
    ASSERT_TRUE(base::DeleteFile(user_data_dir_.Append(marker)));
  }
}

TEST_F(ProfileBackupTest, RunsInTheEarlyStepBeforeTheBrowserProcess) {
  Write("Local State", "{}");
  // Starts as true so that the test fails if the hook never runs, that is, if no copy takes place.
  bool browser_process_at_copy = true;
  mac::SetCopyListingHookForTesting([&](const std::string& directory) {
    if (directory == user_data_dir_.value()) {
      browser_process_at_copy = g_browser_process != nullptr;
    }
  });
  PelvaBrowserMainPartsMac parts(false,
                                 std::make_unique<StartupData>(user_data_dir_));
  // The step does both things in one call. The hook sees no browser process while the top
  // directory is copied, and the process exists once the call returns, so the copy came first.
  EXPECT_EQ(parts.PreEarlyInitialization(), 0);
  EXPECT_TRUE(InBackup("Local State"));
  EXPECT_FALSE(browser_process_at_copy);
  EXPECT_NE(parts.browser_process(), nullptr);
}

}  // namespace
