/*
 * Runs the autoplay bubble against a real settings map and a test tab. The fixture loads the
 * bubble's strings and commits one page; a test typically stores a setting, opens a bubble, clicks
 * a choice and commits, then looks at the stored setting and at the controller's last reload. The
 * order matters, since the bubble reads the setting once, when it is built, and later changes to
 * the map do not move its default item.
 */
#include "browser/ui/content_settings/pelva_autoplay_content_setting_bubble_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "browser/ui/content_settings/autoplay_blocked_image_model.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/browser/page_specific_content_settings.h"
#include "components/content_settings/core/browser/content_settings_policy_provider.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

// The path and query are there to show that the label and the stored pattern use only the origin.
constexpr char kSite[] = "https://video.example/watch?v=1";

class PelvaAutoplayBubbleTest : public testing::Test {
 protected:
  // The bubble's constructor resolves its texts, so the strings must be loaded before a test calls
  // Open(). The "$1" in the first choice is where the bubble puts the site.
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    const base::FilePath pack = temp_dir_.GetPath().Append("strings.pak");
    ASSERT_TRUE(ui::DataPack::WritePack(
        pack, {{IDS_AUTOPLAY_BLOCKED, "Autoplay blocked"},
               {IDS_BLOCKED_AUTOPLAY_UNBLOCK, "Allow on $1"},
               {IDS_BLOCKED_AUTOPLAY_NO_ACTION, "Keep blocking"}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
    // No page settings record is made here: the bubble itself reads only the settings map, and the
    // one test that needs the indicator adds the record.
    contents_ = content::WebContentsTester::CreateTestWebContents(&profile_);
    content::WebContentsTester::For(contents_.get())
        ->NavigateAndCommit(GURL(kSite));
  }
  // Drops the process-wide bundle so that the next test can set up its own.
  void TearDown() override { ui::ResourceBundle::CleanupSharedInstance(); }

  // The tab is created on this same profile, so this is the map the bubble reads and writes.
  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(&profile_);
  }
  ContentSetting SiteSetting() {
    return map()->GetContentSetting(GURL(kSite), GURL(kSite),
                                    ContentSettingsType::AUTOPLAY);
  }
  void SetSiteSetting(ContentSetting setting) {
    map()->SetContentSettingDefaultScope(GURL(kSite), GURL(kSite),
                                         ContentSettingsType::AUTOPLAY,
                                         setting);
  }
  std::unique_ptr<PelvaAutoplayContentSettingBubbleModel> Open() {
    return std::make_unique<PelvaAutoplayContentSettingBubbleModel>(
        nullptr, contents_.get());
  }
  // NONE means the controller has not reloaded, which is how a test sees that a commit left the
  // page alone.
  content::ReloadType LastReload() {
    return contents_->GetController().last_reload_type();
  }

  // Destruction runs from the last member up: the tab goes before its profile, and the profile
  // before the task environment.
  base::ScopedTempDir temp_dir_;
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
};

TEST_F(PelvaAutoplayBubbleTest, ShowsTheSiteAndTheTwoChoices) {
  auto bubble = Open();
  const auto& content = bubble->bubble_content();
  EXPECT_EQ(content.title, u"Autoplay blocked");
  ASSERT_EQ(content.radio_group.radio_items.size(), 2u);
  // For kSite the scheme and host stay, while "/watch?v=1" is dropped.
  EXPECT_EQ(content.radio_group.radio_items[0],
            u"Allow on https://video.example");
  EXPECT_EQ(content.radio_group.radio_items[1], u"Keep blocking");
  EXPECT_EQ(bubble->content_type(), ContentSettingsType::AUTOPLAY);
}

TEST_F(PelvaAutoplayBubbleTest, AnOpaqueOriginIsNamedByItsWholeURL) {
  content::WebContentsTester::For(contents_.get())
      ->NavigateAndCommit(GURL("data:text/html,clip"));
  // Open() runs after the navigation, so the new bubble takes its label from the data: address and
  // not from kSite.
  EXPECT_EQ(Open()->bubble_content().radio_group.radio_items[0],
            u"Allow on data:text/html,clip");
}

TEST_F(PelvaAutoplayBubbleTest, ClosingUnchangedWritesNothingAndKeepsThePage) {
  // A stored block makes item 1 the default, so the two clicks below end where they began.
  SetSiteSetting(CONTENT_SETTING_BLOCK);
  auto bubble = Open();
  EXPECT_EQ(bubble->selected_item(), 1);
  bubble->OnRadioClicked(0);
  bubble->OnRadioClicked(1);
  bubble->CommitChanges();
  EXPECT_EQ(SiteSetting(), CONTENT_SETTING_BLOCK);
  EXPECT_EQ(LastReload(), content::ReloadType::NONE);
}

TEST_F(PelvaAutoplayBubbleTest, AllowingStoresForTheOriginAndReloads) {
  SetSiteSetting(CONTENT_SETTING_BLOCK);
  auto bubble = Open();
  // Without a policy the choice is the user's, the opposite of the managed case further down.
  ASSERT_TRUE(bubble->bubble_content().radio_group.user_managed);
  bubble->OnRadioClicked(0);
  bubble->CommitChanges();
  EXPECT_EQ(SiteSetting(), CONTENT_SETTING_ALLOW);
  EXPECT_EQ(LastReload(), content::ReloadType::NORMAL);
  // A page made by a form post would have to be confirmed before it is sent again.
  EXPECT_TRUE(contents_->GetController().last_reload_checked_for_repost());
  // Only the site's own origin: another page of its host's domain keeps
  // the default.
  content_settings::SettingInfo info;
  // Called for `info` alone, which tells which pattern supplied the value; the value itself was
  // checked above.
  map()->GetWebsiteSetting(GURL(kSite), GURL(kSite),
                           ContentSettingsType::AUTOPLAY, &info);
  EXPECT_EQ(info.primary_pattern,
            ContentSettingsPattern::FromURLNoWildcard(GURL(kSite)));
}

TEST_F(PelvaAutoplayBubbleTest, KeepBlockingWritesTheSettingReadAtOpening) {
  // Allowed by default: the first bubble opens on "allow".
  auto first = Open();
  EXPECT_EQ(first->selected_item(), 0);
  // Item 1 now differs from the default item 0, so the commit writes.
  first->OnRadioClicked(1);
  first->CommitChanges();
  EXPECT_EQ(SiteSetting(), CONTENT_SETTING_BLOCK);

  // A later bubble for a blocked site blocks again after an allow.
  auto second = Open();
  // The block written by the first bubble is what this one reads, which moves its default item
  // from 0 to 1.
  EXPECT_EQ(second->selected_item(), 1);
  second->OnRadioClicked(0);
  second->CommitChanges();
  EXPECT_EQ(SiteSetting(), CONTENT_SETTING_ALLOW);
}

TEST_F(PelvaAutoplayBubbleTest, AStoredValueOutOfRangeReadsAsTheDefault) {
  // Writes the raw number 7 under the site's pattern, going around the setters that take a
  // ContentSetting.
  map()->SetWebsiteSettingCustomScope(
      ContentSettingsPattern::FromURLNoWildcard(GURL(kSite)),
      ContentSettingsPattern::Wildcard(), ContentSettingsType::AUTOPLAY,
      base::Value(7));
  auto bubble = Open();
  // Autoplay is allowed by default here, yet the bubble opens on item 1, because only an explicit
  // allow selects item 0.
  EXPECT_EQ(bubble->selected_item(), 1);
  // Item 0 differs from that default, so a valid setting replaces the 7.
  bubble->OnRadioClicked(0);
  bubble->CommitChanges();
  EXPECT_EQ(SiteSetting(), CONTENT_SETTING_ALLOW);
}

TEST_F(PelvaAutoplayBubbleTest, APolicySettingIsShownButNotChangeable) {
  // A managed list of sites where autoplay is blocked, read by the maps of
  // profiles made from now on.
  constexpr char kManagedBlocked[] = "test.managed_autoplay_blocked";
  // The entries are static state of the provider, so they are set before the managed profile
  // exists and cleared at the end.
  content_settings::PolicyProvider::SetEmbedderManagedContentSettingsMapEntries(
      {{kManagedBlocked, ContentSettingsType::AUTOPLAY, CONTENT_SETTING_BLOCK}});
  {
    // The inner scope destroys the bubble, the tab and this profile, in that order, before the
    // entries are cleared.
    TestingProfile managed_profile;
    base::Value::List sites;
    sites.Append("https://video.example");
    managed_profile.GetTestingPrefService()->SetManagedPref(
        kManagedBlocked, base::Value(std::move(sites)));
    auto contents =
        content::WebContentsTester::CreateTestWebContents(&managed_profile);
    content::WebContentsTester::For(contents.get())
        ->NavigateAndCommit(GURL(kSite));
    PelvaAutoplayContentSettingBubbleModel bubble(nullptr, contents.get());
    // The policy's block is read like a stored one and selects item 1.
    EXPECT_EQ(bubble.selected_item(), 1);
    EXPECT_FALSE(bubble.bubble_content().radio_group.user_managed);
    EXPECT_FALSE(
        HostContentSettingsMapFactory::GetForProfile(&managed_profile)
            ->CanSetNarrowestContentSetting(GURL(kSite), GURL(kSite),
                                            ContentSettingsType::AUTOPLAY));
  }
  // Keeps the managed list out of the profiles that later tests create.
  content_settings::PolicyProvider::SetEmbedderManagedContentSettingsMapEntries(
      {});
}

TEST_F(PelvaAutoplayBubbleTest, TheIndicatorOpensThisBubble) {
  // The record has to exist before a block can be reported to it, and the block before Update()
  // looks for it.
  content_settings::PageSpecificContentSettings::CreateForWebContents(
      contents_.get());
  content_settings::PageSpecificContentSettings::FromWebContents(
      contents_.get())
      ->OnContentBlocked(ContentSettingsType::AUTOPLAY);
  AutoplayBlockedImageModel indicator;
  indicator.Update(contents_.get());
  std::unique_ptr<ContentSettingBubbleModel> bubble =
      indicator.CreateBubbleModel(nullptr, contents_.get());
  // CreateBubbleModel returns the base type, so the cast checks which class was really built.
  EXPECT_NE(dynamic_cast<PelvaAutoplayContentSettingBubbleModel*>(bubble.get()),
            nullptr);
}

}  // namespace
