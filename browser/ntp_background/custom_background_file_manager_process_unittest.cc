// Saving picked background images through real utility processes: the built
// browser started as the isolated image decoder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "browser/ntp_background/custom_background_file_manager.h"
#include "chrome/test/base/testing_profile.h"
#include "chrome/utility/importer/test/test_images.h"
#include "content/public/browser/service_process_host.h"

namespace {

class SaveImageProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(picked_dir_.CreateUniqueTempDir());
    content::ServiceProcessHost::SetUtilityExecutableForTesting(
        base::FilePath(TESSAL_LAUNCHER_PATH));
    content::ServiceProcessHost::SetProcessCallbacksForTesting(
        base::BindRepeating(
            [](std::vector<pid_t>* pids, pid_t pid, int) {
              pids->push_back(pid);
            },
            &launched_),
        base::BindRepeating([](pid_t, int) {}));
  }
  void TearDown() override {
    content::ServiceProcessHost::SetProcessCallbacksForTesting({}, {});
    content::ServiceProcessHost::SetUtilityExecutableForTesting({});
  }

  // The saved file's PNG size, or none for an empty path.
  std::optional<importer::test::PngInfo> Save(const std::string& name,
                                              const std::vector<uint8_t>& bytes) {
    const base::FilePath source = picked_dir_.GetPath().AppendASCII(name);
    CHECK(base::WriteFile(source, bytes));
    base::RunLoop run_loop;
    base::FilePath saved;
    manager_.SaveImage(source, base::BindOnce(
                                   [](base::FilePath* saved,
                                      base::OnceClosure done,
                                      const base::FilePath& path) {
                                     *saved = path;
                                     std::move(done).Run();
                                   },
                                   &saved, run_loop.QuitClosure()));
    run_loop.Run();
    if (saved.empty()) {
      return std::nullopt;
    }
    std::optional<std::string> stored = base::ReadFileToBytes(saved);
    CHECK(stored);
    return importer::test::ReadPng(
        std::vector<uint8_t>(stored->begin(), stored->end()));
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  base::ScopedTempDir picked_dir_;
  CustomBackgroundFileManager manager_{&profile_};
  std::vector<pid_t> launched_;
  std::vector<int> exit_codes_;
};

TEST_F(SaveImageProcessTest, DecodesInAnotherProcess) {
  std::optional<importer::test::PngInfo> info =
      Save("photo.jpg", importer::test::MakeJpeg(5, 3, {0, 200, 0}));
  ASSERT_TRUE(info && info->ok);
  EXPECT_EQ(5, info->width);
  EXPECT_EQ(3, info->height);
  ASSERT_EQ(1u, launched_.size());
  EXPECT_NE(getpid(), launched_[0]);

  EXPECT_FALSE(Save("text.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i'}));
  EXPECT_EQ(2u, launched_.size());
}

TEST_F(SaveImageProcessTest, AnImageOverTheDecodedLimitComesBackScaled) {
  // 5,800 x 5,800 pixels take 134,560,000 bytes, over 128 MiB.
  std::optional<importer::test::PngInfo> info =
      Save("wide.png", importer::test::MakePng(5800, 5800, {10, 20, 30}));
  ASSERT_TRUE(info && info->ok);
  EXPECT_LE(int64_t{info->width} * info->height * 4,
            CustomBackgroundFileManager::kMaxDecodedImageBytes);
  EXPECT_EQ(info->width, info->height);
  EXPECT_GT(info->width, 5700);
  EXPECT_EQ(10, info->first_pixel[0]);
  EXPECT_EQ(30, info->first_pixel[2]);
}

// The platform's decoder answers a lost connection as a failed decode: a
// decoder process that ends before answering fails the save, and nothing
// waits on it.
TEST_F(SaveImageProcessTest, ADecoderProcessLostBeforeAnsweringFailsTheSave) {
  // Ends at once, never reading the request.
  content::ServiceProcessHost::SetUtilityExecutableForTesting(
      base::FilePath("/bin/true"));
  EXPECT_FALSE(Save("first.png", importer::test::MakePng(4, 4, {1, 2, 3})));
  EXPECT_EQ(1u, launched_.size());

  // The decoder itself, killed as it starts. Racing the child is harmless:
  // wherever it is (before or after exec) the signal ends it, its pid stays
  // ours until the host reaps it after the channel closes, and the request
  // is sent only once the launch returned, so it can never answer first.
  content::ServiceProcessHost::SetUtilityExecutableForTesting(
      base::FilePath(TESSAL_LAUNCHER_PATH));
  // The save fails as the pipe closes; the process is reaped when its
  // channel's close reaches this thread, which may come later (an earlier
  // process's reaping may come first, too): wait for the killed one.
  pid_t killed = 0;
  base::RunLoop reaped;
  content::ServiceProcessHost::SetProcessCallbacksForTesting(
      base::BindRepeating(
          [](pid_t* killed, pid_t pid, int) {
            *killed = pid;
            kill(pid, SIGKILL);
          },
          &killed),
      base::BindRepeating(
          [](pid_t* killed, std::vector<int>* codes,
             base::RepeatingClosure done, pid_t pid, int code) {
            if (pid == *killed) {
              codes->push_back(code);
              done.Run();
            }
          },
          &killed, &exit_codes_, reaped.QuitClosure()));
  EXPECT_FALSE(Save("second.png", importer::test::MakePng(4, 4, {1, 2, 3})));
  reaped.Run();
  EXPECT_THAT(exit_codes_, testing::ElementsAre(128 + SIGKILL));
  // The decoder serves the next save again.
  content::ServiceProcessHost::SetProcessCallbacksForTesting({}, {});
  std::optional<importer::test::PngInfo> info =
      Save("third.png", importer::test::MakePng(4, 4, {1, 2, 3}));
  EXPECT_TRUE(info && info->ok);
}

}  // namespace
