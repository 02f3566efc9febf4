// Real child processes: the working directory reaches the child on both
// paths, a missing one spawns nothing, and below 10.15 only the launching
// thread's directory moves, and only for the spawn.

#include "platform/mac/base/process/launch.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/strings/string_util.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"

namespace {

// Gives an empty text on failure.
std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof(buffer)) ? buffer : "";
}

// Resolves symbolic links, since the temporary directory may be reached through one and `pwd` in
// the child may then print the resolved path.
std::string RealPath(const base::FilePath& path) {
  char buffer[PATH_MAX];
  return realpath(path.value().c_str(), buffer) ? buffer : "";
}

// The parameter is the macOS version to run as, one on each side of 10.15.
class LaunchProcessTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.CreateUniqueTempDir()); }

  // Runs `pwd` into a file from a thread of its own, as the browser's
  // launching threads do, and reports that thread's directory before and
  // after.
  base::Process RunPwd(const base::FilePath& directory,
                       std::string* thread_before,
                       std::string* thread_after) {
    base::Process process;
    // The lambda captures everything by reference, which is sound only because the thread is
    // joined before this function returns.
    std::thread launcher([&] {
      *thread_before = CurrentDirectory();
      base::LaunchOptions options;
      options.current_directory = directory;
      process = base::LaunchProcess(
          {"sh", "-c", "pwd > '" + out().value() + "'"}, options);
      *thread_after = CurrentDirectory();
    });
    launcher.join();
    return process;
  }
  // The shell is given this full path, so the output lands here whichever directory the child runs
  // in.
  base::FilePath out() const { return temp_.GetPath().Append("pwd.txt"); }

  base::ScopedTempDir temp_;
};

TEST_P(LaunchProcessTest, RunsTheChildInItsDirectory) {
  mac::test::ScopedOSVersion os(GetParam());
  const base::FilePath work = temp_.GetPath().Append("work");
  ASSERT_TRUE(base::CreateDirectory(work));
  // The main thread is watched besides the launching one: a change of the whole process's
  // directory would show up here.
  const std::string main_before = CurrentDirectory();
  std::string before, after;
  base::Process child = RunPwd(work, &before, &after);
  ASSERT_TRUE(child.IsValid());
  // Starts at a value other than success, so the 0 expected below has to come from the child.
  int exit_code = -1;
  ASSERT_TRUE(child.WaitForExit(&exit_code));
  EXPECT_EQ(exit_code, 0);
  std::string printed;
  ASSERT_TRUE(base::ReadFileToString(out(), &printed));
  EXPECT_EQ(std::string(base::TrimWhitespaceASCII(printed, base::TRIM_ALL)),
            RealPath(work));
  EXPECT_EQ(after, before);
  EXPECT_EQ(CurrentDirectory(), main_before);
}

// The two systems fail at different points. Below 10.15 the thread cannot enter the directory and
// LaunchProcess returns before spawning; from 10.15 the file action fails and posix_spawnp reports
// it. Either way the caller gets an invalid process, and the absent output file shows that the
// shell never ran.
TEST_P(LaunchProcessTest, AMissingDirectorySpawnsNothing) {
  mac::test::ScopedOSVersion os(GetParam());
  const std::string main_before = CurrentDirectory();
  std::string before, after;
  base::Process child =
      RunPwd(temp_.GetPath().Append("missing"), &before, &after);
  EXPECT_FALSE(child.IsValid());
  EXPECT_EQ(child.Pid(), 0);
  EXPECT_FALSE(base::PathExists(out()));
  EXPECT_EQ(after, before);
  EXPECT_EQ(CurrentDirectory(), main_before);
}

INSTANTIATE_TEST_SUITE_P(Versions,
                         LaunchProcessTest,
                         testing::Values("10.14.6", "10.15.0"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Test names may hold only letters, digits and underscores, so
                           // "10.14.6" becomes "10_14_6".
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// The child's directory comes out the same on both paths, so the tests above cannot tell which one
// was taken. This one counts the recorded calls: one thread change on 10.14.6, one file action
// from 10.15.0, and never both.
TEST(LaunchProcessPathsTest, EachSystemTakesItsOwnDirectoryChange) {
  base::ScopedTempDir temp;
  ASSERT_TRUE(temp.CreateUniqueTempDir());
  const struct {
    const char* version;
    size_t thread_changes;
    size_t file_actions;
  } kCases[] = {{"10.14.6", 1, 0}, {"10.15.0", 0, 1}, {"12.0", 0, 1}};
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    base::LaunchOptions options;
    options.current_directory = temp.GetPath();
    base::Process child = base::LaunchProcess({"true"}, options);
    ASSERT_TRUE(child.IsValid()) << c.version;
    // Waits for the child so that it does not linger as a zombie; its exit code is of no interest
    // here.
    child.WaitForExit(nullptr);
    EXPECT_EQ(mac::CountRecordedCalls("pthread_chdir_np"), c.thread_changes)
        << c.version;
    // Held to the same count as the change above, so every thread change is paired with its
    // undoing.
    EXPECT_EQ(mac::CountRecordedCalls("pthread_fchdir_np"), c.thread_changes)
        << c.version;
    EXPECT_EQ(mac::CountRecordedCalls("posix_spawn_file_actions_addchdir_np"),
              c.file_actions)
        << c.version;
  }
}

}  // namespace
