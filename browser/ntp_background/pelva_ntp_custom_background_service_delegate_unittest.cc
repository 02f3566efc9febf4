// The profile's custom background, its delegate and the wallpaper the new tab
// page is given, over the profile's real preferences.

#include "browser/ntp_background/pelva_ntp_custom_background_service_delegate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "browser/ntp_background/custom_background_file_manager.h"
#include "browser/ntp_background/pelva_ntp_custom_background_service_factory.h"
#include "browser/ntp_background_images/view_counter_service_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/ntp_background_images/browser/ntp_custom_images_source.h"
#include "components/ntp_background_images/browser/pelva_ntp_custom_background_service.h"
#include "components/ntp_background_images/browser/view_counter_service.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

using ntp_background_images::NTPCustomImagesSource;
using ntp_background_images::PelvaNTPCustomBackgroundService;
using ntp_background_images::ViewCounterService;
using ntp_background_images::ViewCounterServiceFactory;

// Gives each test a fresh profile with real preferences and a task environment that stands in for
// the browser's threads. File work and replies only finish when a test runs the environment until
// idle.
class CustomBackgroundTest : public testing::Test {
 protected:
  CustomBackgroundTest() {
    // The profile's registration: the factories' and the background's.
    ViewCounterServiceFactory::GetInstance();
    // Made after the factory instance above, since creating a profile registers the preferences of
    // the factories that exist by then.
    profile_ = std::make_unique<TestingProfile>();
    ntp_background_images::NTPBackgroundPrefs::RegisterPref(
        profile_->GetTestingPrefService()->registry());
  }
  // A delegate's file work may still be under way when it goes.
  ~CustomBackgroundTest() override { task_environment_.RunUntilIdle(); }

  // Stores the background dictionary given as JSON.
  void Choose(const char* json) {
    // A failed assertion here leaves only this helper, not the calling test, which goes on with
    // the previous choice.
    std::optional<base::Value> value = base::JSONReader::Read(json);
    ASSERT_TRUE(value && value->is_dict()) << json;
    // Replaces the whole dictionary, so a "random" stored by one case cannot leak into the next
    // that omits it.
    profile_->GetPrefs()->Set(
        ntp_background_images::prefs::kNewTabPageBackground, std::move(*value));
  }

  // Returns no value both when there is no wallpaper and when there is no service; the latter also
  // records a failure. An ASSERT cannot be used here, as the function returns a value.
  std::optional<base::Value::Dict> Displayed() {
    ViewCounterService* service =
        ViewCounterServiceFactory::GetForProfile(profile_.get());
    EXPECT_TRUE(service);
    return service ? service->BuildDisplayedWallpaper() : std::nullopt;
  }

  // Declared before profile_ and so destroyed after it: the profile's services may still need the
  // task environment while they are torn down.
  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<TestingProfile> profile_;
};

// Covers how a stored choice maps to what the page is given. Both "color" and "solid_color" come
// out as "color", a missing "random" comes out as false for colours and images, and image names
// arrive as escaped addresses. The system's own background yields no wallpaper here.
TEST_F(CustomBackgroundTest, DisplayedWallpaperByChoice) {
  const struct {
    const char* choice;
    const char* wallpaper;  // nullptr: none
  } kCases[] = {
      {R"({"type": "color", "selected_value": "#ff0000"})",
       R"({"isBackground": true, "wallpaperColor": "#ff0000", "type": "color",
           "random": false})"},
      {R"({"type": "solid_color", "selected_value": "red", "random": true})",
       R"({"isBackground": true, "wallpaperColor": "red", "type": "color",
           "random": true})"},
      {R"({"type": "custom_image", "selected_value": "photo.png"})",
       R"({"isBackground": true, "type": "image", "random": false,
           "wallpaperImageUrl": "chrome://custom-wallpaper/photo.png"})"},
      {R"({"type": "custom_image", "selected_value": "my photo.png",
           "random": true})",
       R"({"isBackground": true, "type": "image", "random": true,
           "wallpaperImageUrl": "chrome://custom-wallpaper/my%20photo.png"})"},
      {R"({"type": "pelva", "selected_value": ""})", nullptr},
      {R"({"type": "pelva"})", nullptr},
  };
  for (const auto& c : kCases) {
    // The same service answers for each case, so a value it cached from an earlier choice would
    // show up as a mismatch.
    Choose(c.choice);
    std::optional<base::Value::Dict> wallpaper = Displayed();
    if (!c.wallpaper) {
      EXPECT_FALSE(wallpaper) << c.choice;
      continue;
    }
    ASSERT_TRUE(wallpaper) << c.choice;
    EXPECT_EQ(base::JSONReader::Read(c.wallpaper)->GetDict(), *wallpaper)
        << c.choice;
  }
}

// Two separate switches hide the wallpaper: the show-images preference and a policy background.
// Turning the preference back on in between proves that the choice itself was intact and only
// hidden.
TEST_F(CustomBackgroundTest, NoWallpaperWithImagesOffOrPolicyBackground) {
  Choose(R"({"type": "color", "selected_value": "#ff0000"})");
  profile_->GetPrefs()->SetBoolean(
      ntp_background_images::prefs::kNewTabPageShowBackgroundImage, false);
  EXPECT_FALSE(Displayed());
  profile_->GetPrefs()->SetBoolean(
      ntp_background_images::prefs::kNewTabPageShowBackgroundImage, true);
  EXPECT_TRUE(Displayed());

  Choose(R"({"type": "custom_image", "selected_value": "photo.png"})");
  // An empty dictionary is enough, because the delegate asks whether the preference is managed and
  // not what it holds. The stored choice is still "custom_image" at this point.
  profile_->GetTestingPrefService()->SetManagedPref(
      prefs::kNtpCustomBackgroundDict, base::Value(base::Value::Dict()));
  EXPECT_FALSE(PelvaNTPCustomBackgroundServiceDelegate(profile_.get())
                   .IsCustomImageBackgroundEnabled());
  EXPECT_FALSE(Displayed());
}

// The delegate is made once, before the choices are stored, so correct answers depend on it
// reading the preferences at each call.
TEST_F(CustomBackgroundTest, DelegateAnswers) {
  PelvaNTPCustomBackgroundServiceDelegate delegate(profile_.get());
  // Without a stored "random", only the system's images are shuffled.
  const struct {
    // The last case stores a colour string under the image type: GetColor() must return an empty
    // string, since the type and not the look of the value decides.
    const char* choice;
    bool random;
    const char* color;
  } kCases[] = {
      {R"({"type": "pelva"})", true, ""},
      {R"({"type": "pelva", "random": false})", false, ""},
      {R"({"type": "color", "selected_value": "#00ff00"})", false, "#00ff00"},
      {R"({"type": "custom_image", "selected_value": "#00ff00"})", false, ""},
  };
  for (const auto& c : kCases) {
    Choose(c.choice);
    EXPECT_EQ(c.random, delegate.ShouldUseRandomValue()) << c.choice;
    EXPECT_EQ(c.color, delegate.GetColor()) << c.choice;
  }
  EXPECT_EQ(profile_->GetPath()
                .AppendASCII("sanitized_background_images")
                .AppendASCII("a.png"),
            delegate.GetCustomBackgroundImageLocalFilePath(
                GURL("chrome://custom-wallpaper/a.png")));
  // The escaped name decodes to "../x", which contains a separator, so the path comes back empty.
  EXPECT_TRUE(delegate
                  .GetCustomBackgroundImageLocalFilePath(
                      GURL("chrome://custom-wallpaper/%2E%2E%2Fx"))
                  .empty());
}

// Off-the-record profiles get neither service. The second half follows a service past its
// shutdown, when it must answer as though no image were chosen.
TEST_F(CustomBackgroundTest, RegularProfilesOnlyAndEmptyAfterShutdown) {
  Profile* incognito =
      profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  EXPECT_FALSE(
      PelvaNTPCustomBackgroundServiceFactory::GetForProfile(incognito));
  EXPECT_FALSE(ViewCounterServiceFactory::GetForProfile(incognito));

  Choose(R"({"type": "custom_image", "selected_value": "a.png"})");
  // Built by hand instead of through the factory, so that the test can shut it down itself and
  // keep asking it questions.
  PelvaNTPCustomBackgroundService service(
      std::make_unique<PelvaNTPCustomBackgroundServiceDelegate>(
          profile_.get()));
  EXPECT_TRUE(service.IsCustomImageBackgroundEnabled());
  // No such file exists on disk; the path is worked out from the name alone.
  EXPECT_FALSE(service.GetImageFilePath(GURL("chrome://custom-wallpaper/a.png"))
                   .empty());
  service.Shutdown();
  EXPECT_FALSE(service.IsCustomImageBackgroundEnabled());
  EXPECT_TRUE(service.GetImageFilePath(GURL("chrome://custom-wallpaper/a.png"))
                  .empty());
}

// Follows requests from address to file contents. Counting the reads tells apart two cases with
// the same empty answer: a missing file, which is looked for once, and a refused name, for which
// the disk must not be touched.
TEST_F(CustomBackgroundTest, ImagesSourceServesFilesOfTheDirectoryOnly) {
  const base::FilePath dir =
      profile_->GetPath().AppendASCII("sanitized_background_images");
  ASSERT_TRUE(base::CreateDirectory(dir));
  ASSERT_TRUE(base::WriteFile(dir.AppendASCII("photo.png"), "png bytes"));
  ASSERT_TRUE(base::WriteFile(dir.AppendASCII("my photo.png"), "spaced"));
  // Lies one level above the images directory, exactly where "..%2Fx" would lead, so an escape
  // from the directory would return real contents and fail the comparison.
  ASSERT_TRUE(base::WriteFile(profile_->GetPath().AppendASCII("x"), "secret"));

  PelvaNTPCustomBackgroundService service(
      std::make_unique<PelvaNTPCustomBackgroundServiceDelegate>(
          profile_.get()));
  NTPCustomImagesSource source(&service);
  // Atomic because the reader may run on a different thread from the test.
  std::atomic<int> reads{0};
  source.set_read_file_for_testing(base::BindRepeating(
      [](std::atomic<int>* reads, const base::FilePath& path) {
        ++*reads;
        std::string contents;
        return base::ReadFileToString(path, &contents) ? contents
                                                       : std::string();
      },
      &reads));
  EXPECT_EQ("custom-wallpaper", source.GetSource());

  // The reply writes to a local through a pointer, so it has to arrive before this lambda returns;
  // running until idle makes that happen. If no reply came, the result would have no value and
  // would not equal even an empty string.
  auto request = [&](const std::string& path) {
    std::optional<std::string> answer;
    source.StartDataRequest(
        GURL("chrome://custom-wallpaper/" + path),
        base::BindOnce(
            [](std::optional<std::string>* answer,
               std::optional<std::string> data) { *answer = std::move(data); },
            &answer));
    task_environment_.RunUntilIdle();
    return answer;
  };
  const struct {
    const char* path;
    const char* data;
    int reads;
  } kCases[] = {
      {"photo.png", "png bytes", 1},
      {"my%20photo.png", "spaced", 1},
      {"missing.png", "", 1},
      {"..%2Fx", "", 0},
      {"%2E%2E%2Fx", "", 0},
      {"a%2Fb", "", 0},
      {"%00", "", 0},
      {"..", "", 0},
  };
  for (const auto& c : kCases) {
    // The counter is shared by all requests, so it starts from zero for each case.
    reads = 0;
    EXPECT_EQ(c.data, request(c.path)) << c.path;
    EXPECT_EQ(c.reads, reads.load()) << c.path;
    // A PNG served as JPEG, as the page expects.
    EXPECT_EQ("image/jpeg",
              source.GetMimeType(
                  GURL(std::string("chrome://custom-wallpaper/") + c.path)));
  }

  // The same request gave "png bytes" with one read above. After shutdown it must give an empty
  // answer with no read, although the file is still there.
  service.Shutdown();
  reads = 0;
  EXPECT_EQ("", request("photo.png"));
  EXPECT_EQ(0, reads.load());
}

// Runs the migration once with the old file present and once without it, then checks the
// preferences, the files and the log together. A last part checks that a non-empty list prevents
// the move.
TEST_F(CustomBackgroundTest, OldSingleImageMovesIntoTheDirectory) {
  const base::FilePath old_file =
      profile_->GetPath().AppendASCII("sanitized_background_image.png");
  const base::FilePath moved =
      profile_->GetPath()
          .AppendASCII("sanitized_background_images")
          .AppendASCII("sanitized_background_image.png");
  ntp_background_images::NTPBackgroundPrefs background(profile_->GetPrefs());
  // With the file, the type stays, the name becomes selected and the list gains one entry. Without
  // it, the profile falls back to the system's images with "random" turned from false to true.
  const struct {
    bool old_file;
    const char* type_after;
    bool random_after;
    const char* selected_after;
    size_t list_after;
  } kCases[] = {
      {true, "custom_image", false, "sanitized_background_image.png", 1},
      {false, "pelva", true, "", 0},
  };
  for (const auto& c : kCases) {
    // The image type with nothing selected, combined with the list cleared below, is the state
    // that makes a new delegate start the migration.
    Choose(
        R"({"type": "custom_image", "random": false, "selected_value": ""})");
    // The first round leaves one entry in the list; without this the second delegate would return
    // early and never reach the failure branch.
    profile_->GetPrefs()->ClearPref(
        ntp_background_images::prefs::kNewTabPageCustomBackgroundImageList);
    // Removes what the first round moved, which would spoil the second round's check that nothing
    // was moved. In the first round there is nothing to delete, and DeleteFile counts that as
    // success.
    ASSERT_TRUE(base::DeleteFile(moved));
    if (c.old_file) {
      ASSERT_TRUE(base::WriteFile(old_file, "png"));
    }
    // In place before the delegate exists, so that it also covers the error logged when the reply
    // arrives.
    base::test::ScopedLogCapture log;
    // The constructor only starts the move. The delegate has to live until the loop below has run,
    // because replies are dropped once it is gone.
    PelvaNTPCustomBackgroundServiceDelegate delegate(profile_.get());
    task_environment_.RunUntilIdle();
    const base::Value::Dict& stored = profile_->GetPrefs()->GetDict(
        ntp_background_images::prefs::kNewTabPageBackground);
    EXPECT_EQ(c.type_after, *stored.FindString("type")) << c.old_file;
    // FindBool returns an optional, so a missing "random" fails here instead of passing for false.
    EXPECT_EQ(c.random_after, stored.FindBool("random")) << c.old_file;
    EXPECT_EQ(c.selected_after, *stored.FindString("selected_value"))
        << c.old_file;
    // One preferences wrapper serves both rounds and sees the entry that the delegate added
    // through its own.
    EXPECT_EQ(c.list_after, background.GetCustomImageList().size())
        << c.old_file;
    EXPECT_EQ(c.old_file, base::PathExists(moved)) << c.old_file;
    // Expected in both rounds: the file was either moved away or never written.
    EXPECT_FALSE(base::PathExists(old_file)) << c.old_file;
    EXPECT_EQ(!c.old_file, log.Contains("Failed to migrate Custom background "
                                        "image. Resets to default background"))
        << c.old_file;
  }

  // A profile that already lists its images is left alone.
  background.SetType(
      ntp_background_images::NTPBackgroundPrefs::Type::kCustomImage);
  // The second round left the type as "pelva" and the list empty. With the type set back above,
  // this entry is the only thing that keeps the delegate from moving the file.
  background.AddCustomImageToList("listed.png");
  ASSERT_TRUE(base::WriteFile(old_file, "png"));
  PelvaNTPCustomBackgroundServiceDelegate delegate(profile_.get());
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(base::PathExists(old_file));
}

// Tries the file manager directly with a missing file, a directory, a path containing ".." and
// finally a plain file, then removes the moved image again.
TEST_F(CustomBackgroundTest, FileManagerMovesOnlyPlainFiles) {
  CustomBackgroundFileManager manager(profile_.get());
  // Takes the member function as a parameter, so moving and removing share the same wait for the
  // reply. The optional separates an answer of false from no answer, which would fail either
  // comparison.
  auto run = [&](auto op, const base::FilePath& path) {
    std::optional<bool> result;
    (manager.*op)(path, base::BindOnce([](std::optional<bool>* result,
                                          bool value) { *result = value; },
                                       &result));
    task_environment_.RunUntilIdle();
    return result;
  };
  const base::FilePath file = profile_->GetPath().AppendASCII("a.png");
  ASSERT_TRUE(base::WriteFile(file, "png"));
  EXPECT_EQ(false, run(&CustomBackgroundFileManager::MoveImage,
                       profile_->GetPath().AppendASCII("missing.png")));
  EXPECT_EQ(false,
            run(&CustomBackgroundFileManager::MoveImage, profile_->GetPath()));
  // This path leads back to the existing a.png, so its ".." is what sets it apart from the plain
  // path that succeeds below.
  EXPECT_EQ(false, run(&CustomBackgroundFileManager::MoveImage,
                       profile_->GetPath()
                           .AppendASCII("sanitized_background_images")
                           .AppendASCII("..")
                           .AppendASCII("a.png")));
  // Succeeds only if the refused attempts left the file in place.
  EXPECT_EQ(true, run(&CustomBackgroundFileManager::MoveImage, file));
  const base::FilePath moved = profile_->GetPath()
                                   .AppendASCII("sanitized_background_images")
                                   .AppendASCII("a.png");
  EXPECT_TRUE(base::PathExists(moved));
  EXPECT_EQ(true, run(&CustomBackgroundFileManager::RemoveImage, moved));
  EXPECT_FALSE(base::PathExists(moved));
}

}  // namespace
