// Saving a picked background image: decoded by the image decoder service
// (bound in this process, as a utility would run it) and written back as PNG.

#include "browser/ntp_background/custom_background_file_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/strings/string_number_conversions.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "chrome/utility/importer/test/test_images.h"
#include "content/public/browser/service_process_host.h"
#include "services/data_decoder/image_decoder_impl.h"

namespace {

using importer::test::MakeJpeg;
using importer::test::MakePng;
using importer::test::ReadPng;

// Runs whole saves with the decoder living in the test's own process. The launcher set in SetUp
// adds one decoder to `decoders_` for each connection asked for, so the size of that list tells
// how many saves got as far as decoding.
class SaveImageTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(picked_dir_.CreateUniqueTempDir());
    content::ServiceProcessHost::SetLauncher(base::BindRepeating(
        [](std::vector<std::unique_ptr<data_decoder::ImageDecoderImpl>>*
               decoders,
           const std::string& name, mojo::internal::PipeEndpoint endpoint) {
          // Other services are turned down, so the launcher answers for the image decoder alone.
          if (name != data_decoder::mojom::ImageDecoder::Name_) {
            return false;
          }
          // The list owns the decoder; it has to outlive this call because the decode request is
          // handled later.
          decoders->push_back(std::make_unique<data_decoder::ImageDecoderImpl>(
              mojo::PendingReceiver<data_decoder::mojom::ImageDecoder>(
                  std::move(endpoint))));
          return true;
        },
        &decoders_));
  }
  // The launcher holds a pointer to `decoders_`, so it is cleared before the fixture's members go;
  // the loop then finishes tasks still queued.
  void TearDown() override {
    content::ServiceProcessHost::SetLauncher({});
    task_environment_.RunUntilIdle();
  }

  // `name` may contain a folder, as in "b/photo.jpg", but that folder must exist already or the
  // CHECK fails.
  base::FilePath Picked(const std::string& name, const std::string& bytes) {
    const base::FilePath path = picked_dir_.GetPath().AppendASCII(name);
    CHECK(base::WriteFile(path, bytes));
    return path;
  }
  static std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  }

  // The saved path, or "(none)" when the callback did not run.
  std::string Save(const base::FilePath& source) {
    // An optional tells a callback that never ran from one that ran with an empty path: "(none)"
    // against "".
    std::optional<base::FilePath> saved;
    manager_.SaveImage(source, base::BindOnce(
                                   [](std::optional<base::FilePath>* saved,
                                      const base::FilePath& path) {
                                     *saved = path;
                                   },
                                   &saved));
    // One call drives the entire chain, file tasks and decode included, so the answer is in by the
    // time it returns.
    task_environment_.RunUntilIdle();
    if (!saved) {
      return "(none)";
    }
    return saved->empty() ? "" : saved->BaseName().value();
  }

  void ExpectBothKeptWhenSavedAtOnce(
      CustomBackgroundFileManager& second_manager);

  base::FilePath ImagesDir() {
    return profile_.GetPath().AppendASCII("sanitized_background_images");
  }
  // Looks for a fixed set of names instead of listing the directory, so a test that stores another
  // name must add it here to have it noticed.
  std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    for (const char* name : {"photo.jpg", "photo-1.jpg", "photo-2.jpg",
                             "empty.png", "text.png", "big.png"}) {
      if (base::PathExists(ImagesDir().AppendASCII(name))) {
        names.push_back(name);
      }
    }
    return names;
  }

  // Members are destroyed in reverse order: the manager goes first, then the decoders, while the
  // profile and the task environment they work with still exist.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  base::ScopedTempDir picked_dir_;
  std::vector<std::unique_ptr<data_decoder::ImageDecoderImpl>> decoders_;
  CustomBackgroundFileManager manager_{&profile_};
};

TEST_F(SaveImageTest, PixelsOnlyAsPngUnderFreeNames) {
  const base::FilePath jpeg =
      Picked("photo.jpg", Text(MakeJpeg(3, 2, {200, 10, 10})));
  // Each save ends before the next begins, so each finds the names of the earlier ones taken:
  // first the plain name, then "-1", then "-2".
  EXPECT_EQ("photo.jpg", Save(jpeg));
  EXPECT_EQ("photo-1.jpg", Save(jpeg));
  EXPECT_EQ("photo-2.jpg", Save(jpeg));
  // The content is PNG whatever the name says.
  std::optional<std::string> stored =
      base::ReadFileToBytes(ImagesDir().AppendASCII("photo-1.jpg"));
  ASSERT_TRUE(stored);
  importer::test::PngInfo info =
      ReadPng(std::vector<uint8_t>(stored->begin(), stored->end()));
  ASSERT_TRUE(info.ok);
  EXPECT_EQ(3, info.width);
  EXPECT_EQ(2, info.height);
  // One decoder per save; the same source is decoded anew each time.
  EXPECT_EQ(3u, decoders_.size());
}

// Two folders' "photo.jpg", chosen together, the second through
// `second_manager`: neither save may take the name the other is writing.
void SaveImageTest::ExpectBothKeptWhenSavedAtOnce(
    CustomBackgroundFileManager& second_manager) {
  ASSERT_TRUE(base::CreateDirectory(picked_dir_.GetPath().AppendASCII("b")));
  const base::FilePath first =
      Picked("photo.jpg", Text(MakeJpeg(3, 2, {200, 10, 10})));
  // The two sources differ in size, 3 x 2 and 5 x 4, so the width of a stored file tells which
  // image it holds.
  const base::FilePath second =
      Picked("b/photo.jpg", Text(MakeJpeg(5, 4, {10, 200, 10})));
  std::vector<std::string> saved;
  // Captures nothing and takes the list as a bound argument, which lets the same lambda be bound
  // for both saves.
  auto record = [](std::vector<std::string>* saved,
                   const base::FilePath& path) {
    saved->push_back(path.BaseName().value());
  };
  // Both saves are started before any task runs, so their steps interleave once the loop turns.
  manager_.SaveImage(first, base::BindOnce(record, &saved));
  second_manager.SaveImage(second, base::BindOnce(record, &saved));
  task_environment_.RunUntilIdle();
  // Which save finishes first is not part of the promise, so names and widths are sorted before
  // comparing.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"photo-1.jpg", "photo.jpg"}));
  std::vector<int> widths;
  for (const char* name : {"photo.jpg", "photo-1.jpg"}) {
    std::optional<std::string> stored =
        base::ReadFileToBytes(ImagesDir().AppendASCII(name));
    ASSERT_TRUE(stored) << name;
    widths.push_back(
        ReadPng(std::vector<uint8_t>(stored->begin(), stored->end())).width);
  }
  std::sort(widths.begin(), widths.end());
  // Widths 3 and 5 together show that both images survived; an overwritten file would give one
  // width twice.
  EXPECT_EQ(widths, (std::vector<int>{3, 5}));
}

TEST_F(SaveImageTest, PicksOfOneNameSavedAtOnceKeepBothImages) {
  ExpectBothKeptWhenSavedAtOnce(manager_);
}

TEST_F(SaveImageTest, TwoManagersSavingOneNameAtOnceKeepBothImages) {
  // Two tabs' pages each have a manager; the profile's directory has one
  // sequence for all of them.
  CustomBackgroundFileManager other_tab{&profile_};
  // Equal runners are what the next check rests on: with separate sequences, both saves could find
  // "photo.jpg" free.
  EXPECT_EQ(manager_.file_task_runner_for_testing(),
            other_tab.file_task_runner_for_testing());
  ExpectBothKeptWhenSavedAtOnce(other_tab);
}

TEST_F(SaveImageTest, FailuresLeaveNoFile) {
  // These three fail at different steps: the empty file after it is read, the text in the decoder,
  // and the missing file when its size is asked for.
  EXPECT_EQ("", Save(Picked("empty.png", "")));
  EXPECT_EQ("", Save(Picked("text.png", "not an image at all")));
  EXPECT_EQ("", Save(picked_dir_.GetPath().AppendASCII("missing.png")));
  // A name no image address could carry back.
  EXPECT_EQ("", Save(Picked("a\\b.png", Text(MakePng(2, 2, {1, 2, 3})))));
  // The byte 0xff cannot occur in valid UTF-8. The content is a good PNG, so the name alone causes
  // the refusal.
  EXPECT_EQ("", Save(Picked("bad\xff.png", Text(MakePng(2, 2, {1, 2, 3})))));

  // Over the cap: refused unread, whatever it holds.
  const base::FilePath big = Picked("big.png", Text(MakePng(2, 2, {1, 2, 3})));
  // truncate() lengthens the file to one byte over the limit without writing 64 MiB of data. It
  // still begins with a valid PNG, so only its size can be the cause of the failure.
  ASSERT_EQ(0, truncate(big.value().c_str(),
                        CustomBackgroundFileManager::kMaxSourceFileSize + 1));
  // Capturing starts after the earlier failures, so the message found must come from the big file.
  base::test::ScopedLogCapture log;
  EXPECT_EQ("", Save(big));
  EXPECT_TRUE(log.Contains("too large", logging::LOGGING_ERROR));
  EXPECT_TRUE(StoredNames().empty());
  // Only the text file reached the decoder.
  EXPECT_EQ(1u, decoders_.size());
}

TEST_F(SaveImageTest, NameSearchStopsAfterAThousandNames) {
  ASSERT_TRUE(base::CreateDirectory(ImagesDir()));
  ASSERT_TRUE(base::WriteFile(ImagesDir().AppendASCII("photo.jpg"), "x"));
  // With the plain name and "-1" to "-999" taken, all 1,000 tries are used up.
  for (int i = 1; i < CustomBackgroundFileManager::kMaxFileNameTries; ++i) {
    ASSERT_TRUE(base::WriteFile(
        ImagesDir().AppendASCII("photo-" + base::NumberToString(i) + ".jpg"),
        "x"));
  }
  const base::FilePath jpeg =
      Picked("photo.jpg", Text(MakeJpeg(2, 2, {0, 0, 0})));
  base::test::ScopedLogCapture log;
  EXPECT_EQ("", Save(jpeg));
  EXPECT_TRUE(log.Contains("No free name", logging::LOGGING_ERROR));
  // The loop in FreePath ends at 999, so "-1000" is never tried even though it is free.
  EXPECT_FALSE(base::PathExists(ImagesDir().AppendASCII("photo-1000.jpg")));
}

// The manager is destroyed right after the call, before the loop has run a reply. The directory
// task may still run, but its reply finds the weak pointer gone and drops the caller's callback
// unrun.
TEST_F(SaveImageTest, NoAnswerOnceTheManagerIsGone) {
  // A manager of the test's own, since the fixture's lives until the end of the test.
  auto manager = std::make_unique<CustomBackgroundFileManager>(&profile_);
  bool answered = false;
  manager->SaveImage(
      Picked("photo.jpg", Text(MakeJpeg(2, 2, {0, 0, 0}))),
      base::BindOnce([](bool* answered, const base::FilePath&) {
        *answered = true;
      }, &answered));
  manager.reset();
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(answered);
}

}  // namespace
