/*
 * Checks when the autoplay indicator shows, what it carries and which bubble it opens. The fixture
 * puts the blocked text into a real string pack, and its Tab() helper makes a page with or without
 * a settings record. The tests then run Update() on the model and read back its state, so the path
 * from a recorded block to the visible indicator runs through the real classes.
 */
#include "browser/ui/content_settings/autoplay_blocked_image_model.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/browser/page_specific_content_settings.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

using content_settings::PageSpecificContentSettings;

constexpr char kBlockedText[] = "Autoplay blocked";

class AutoplayBlockedImageModelTest : public testing::Test {
 protected:
  // The pack has to be on disk before the bundle loads it, and the bundle ready before a model
  // looks up its tooltip.
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    const base::FilePath pack = temp_dir_.GetPath().Append("strings.pak");
    ASSERT_TRUE(
        ui::DataPack::WritePack(pack, {{IDS_AUTOPLAY_BLOCKED, kBlockedText}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
  }
  // The resource bundle is one shared instance for the process, so it is dropped here for the next
  // test's SetUp to start a new one.
  void TearDown() override { ui::ResourceBundle::CleanupSharedInstance(); }

  // A tab at a page; with its page's settings record when asked, which
  // then holds `blocked`.
  std::unique_ptr<content::WebContents> Tab(bool with_settings,
                                            ContentSettingsType blocked) {
    auto contents =
        content::WebContentsTester::CreateTestWebContents(&profile_);
    content::WebContentsTester::For(contents.get())
        ->NavigateAndCommit(GURL("https://video.example/"));
    // `blocked` counts only when a record is made, and DEFAULT stands for a record with nothing
    // blocked in it.
    if (with_settings) {
      PageSpecificContentSettings::CreateForWebContents(contents.get());
      if (blocked != ContentSettingsType::DEFAULT) {
        PageSpecificContentSettings::FromWebContents(contents.get())
            ->OnContentBlocked(blocked);
      }
    }
    return contents;
  }

  base::ScopedTempDir temp_dir_;
  // Members are destroyed in reverse order, so the profile goes while the task environment still
  // exists.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
};

TEST_F(AutoplayBlockedImageModelTest, VisibleOnlyWhileAutoplayIsBlocked) {
  const struct {
    const char* name;
    bool with_settings;
    ContentSettingsType blocked;
    bool visible;
  } kCases[] = {
      {"no settings record", false, ContentSettingsType::DEFAULT, false},
      {"nothing blocked", true, ContentSettingsType::DEFAULT, false},
      {"another type blocked", true, ContentSettingsType::JAVASCRIPT, false},
      {"autoplay blocked", true, ContentSettingsType::AUTOPLAY, true},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<content::WebContents> tab = Tab(c.with_settings, c.blocked);
    // A new model for each case keeps the fields set by one case from showing up in the next.
    AutoplayBlockedImageModel model;
    model.Update(tab.get());
    EXPECT_EQ(model.is_visible(), c.visible) << c.name;
    // A hidden result returns before set_blocked(true), so a new model's blocked flag matches its
    // visibility.
    EXPECT_EQ(model.is_blocked(), c.visible) << c.name;
    if (c.visible) {
      EXPECT_EQ(model.content_type(), ContentSettingsType::AUTOPLAY);
      EXPECT_EQ(model.icon_type(), ContentSettingsType::AUTOPLAY);
      EXPECT_TRUE(model.icon_has_blocked_badge());
      EXPECT_EQ(model.explanatory_string_id(), IDS_AUTOPLAY_BLOCKED);
      EXPECT_EQ(model.get_tooltip(), u"Autoplay blocked");
    }
  }
}

TEST_F(AutoplayBlockedImageModelTest,
       OpensTheAutoplayBubbleWithTheBlockedText) {
  std::unique_ptr<content::WebContents> tab =
      Tab(true, ContentSettingsType::AUTOPLAY);
  AutoplayBlockedImageModel model;
  model.Update(tab.get());
  std::unique_ptr<ContentSettingBubbleModel> bubble =
      model.CreateBubbleModel(/*delegate=*/nullptr, tab.get());
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->web_contents(), tab.get());
  EXPECT_EQ(bubble->bubble_content().title, u"Autoplay blocked");
  EXPECT_EQ(static_cast<ContentSettingSimpleBubbleModel*>(bubble.get())
                ->content_type(),
            ContentSettingsType::AUTOPLAY);
}

TEST_F(AutoplayBlockedImageModelTest, HiddenWithoutATabAndAfterTheNextPage) {
  AutoplayBlockedImageModel model;
  // A null tab takes the first early return instead of reaching for a frame.
  model.Update(nullptr);
  EXPECT_FALSE(model.is_visible());

  std::unique_ptr<content::WebContents> tab =
      Tab(true, ContentSettingsType::AUTOPLAY);
  model.Update(tab.get());
  EXPECT_TRUE(model.is_visible());
  // The block was recorded for the previous page; the same model must turn hidden again once the
  // tab has moved on.
  content::WebContentsTester::For(tab.get())->NavigateAndCommit(
      GURL("https://next.example/"));
  model.Update(tab.get());
  EXPECT_FALSE(model.is_visible());
}

}  // namespace
