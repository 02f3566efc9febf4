/*
 * Builds permission bubbles with the construction hook installed and inspects the location row
 * they end up with. The fixture writes its own string pack, so the expected texts are single
 * letters that tell the messages apart, and it makes a window, a tab and the tab's geolocation
 * helper. Where they matter, the system's location state and the page's wish are set before the
 * bubble is made, since the row is built from both. Other tests cover the link, the cases without
 * a row, a late answer and navigation.
 */
#include "browser/ui/views/permissions/pelva_location_services_row.h"

#include <map>
#include <memory>
#include <string>

#include "base/files/scoped_temp_dir.h"
#include "browser/geolocation/pelva_geolocation_permission_tab_helper.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/permissions/pelva_permission_prompt_bubble.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/permissions/permission_prompt_bubble_base_view.h"
#include "components/permissions/permission_prompt_strings.h"
#include "components/permissions/test/fake_permission_prompt_delegate.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include "mac/core_location/cl_location_manager.h"
#include "mac/test/scoped_os_version.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/views/controls/image_view.h"
#include "ui/views/controls/styled_label.h"
#include "ui/views/layout/box_layout.h"

namespace {

using permissions::RequestType;

class LocationServicesRowTest : public BrowserWindowTestBase {
 public:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    const base::FilePath pack = dir_.GetPath().AppendASCII("strings.pak");
    // Each part sits between two $1 marks, so the messages have two, two and four parts.
    ASSERT_TRUE(ui::DataPack::WritePack(
        pack,
        {{IDS_GEOLOCATION_PERMISSIONS_BUBBLE_LOCATION_SERVICES, "$1a$1 $1b$1"},
         {IDS_GEOLOCATION_PERMISSIONS_BUBBLE_HIGH_ACCURACY_AVAILABLE,
          "$1c$1 $1d$1"},
         {IDS_GEOLOCATION_PERMISSIONS_BUBBLE_HIGH_ACCURACY_UNAVAILABLE,
          "$1e$1 $1f$1 $1g$1 $1h$1"}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
    // Installed before any bubble is made, as the hook acts on construction.
    PermissionPromptBubbleBaseView::SetConstructionHook(
        &AddPelvaPermissionPromptContent);
    browser_ = AddWindow();
    tab_ = AddTab(browser_, "https://a.test/");
    PelvaGeolocationPermissionTabHelper::CreateForWebContents(tab_);
  }
  void TearDown() override {
    // The location state, the hook and the resource bundle outlive the fixture, so they are put
    // back here for the next test.
    mac::test::SetLocationServices(true, kCLAuthorizationStatusNotDetermined);
    PermissionPromptBubbleBaseView::SetConstructionHook(nullptr);
    ui::ResourceBundle::CleanupSharedInstance();
    BrowserWindowTestBase::TearDown();
  }
  PelvaGeolocationPermissionTabHelper* helper() {
    return PelvaGeolocationPermissionTabHelper::FromWebContents(tab_);
  }
  // The location row: the bubble's last child holding a styled label.
  const views::StyledLabel* RowText(const PermissionPromptBubbleBaseView& b,
                                    const views::ImageView** icon) {
    // The location row is expected last among the bubble's children. A last child without exactly
    // two children of its own gives null; the casts below rely on the icon coming first and the
    // text second.
    const views::View* row = b.children().back().get();
    if (row->children().size() != 2) {
      return nullptr;
    }
    *icon = static_cast<const views::ImageView*>(row->children()[0].get());
    return static_cast<const views::StyledLabel*>(row->children()[1].get());
  }

  base::ScopedTempDir dir_;
  mac::test::ScopedOSVersion os_{"14.2"};
  Browser* browser_ = nullptr;
  content::WebContents* tab_ = nullptr;
};

// With high accuracy unwanted, the first two cases expect the same row whatever the services say;
// the "on" icon needs both flags.
TEST_F(LocationServicesRowTest, MessageAndIconByAccuracyAndServices) {
  struct {
    bool high;
    bool enabled;
    const char16_t* text;
    const gfx::VectorIcon* icon;
    size_t parts;
  } const kCases[] = {
      {false, true, u"a b", &kPelvaLocationServicesIcon, 2},
      {false, false, u"a b", &kPelvaLocationServicesIcon, 2},
      {true, true, u"c d", &kPelvaLocationServicesOnIcon, 2},
      {true, false, u"e f g h", &kPelvaLocationServicesIcon, 4},
  };
  for (const auto& c : kCases) {
    // The first argument stays true, so `enabled` varies through the authorization status alone.
    mac::test::SetLocationServices(
        true, c.enabled ? kCLAuthorizationStatusAuthorizedAlways
                        : kCLAuthorizationStatusDenied);
    helper()->SetHighAccuracyWanted(c.high);
    permissions::FakePermissionPromptDelegate delegate(
        {RequestType::kGeolocation});
    PermissionPromptBubbleBaseView bubble(browser_, &delegate);
    const views::ImageView* icon = nullptr;
    // No loop is run after the construction, so the row has to be there already.
    const views::StyledLabel* text = RowText(bubble, &icon);
    ASSERT_TRUE(text) << c.high << c.enabled;
    EXPECT_EQ(text->GetText(), c.text);
    EXPECT_EQ(icon->GetImageModel().vector_icon(), c.icon);
    EXPECT_EQ(icon->GetImageModel().color_id(), 369);
    EXPECT_EQ(icon->GetImageModel().size(), 16);
    // One style range per part: the last is the link and the others are hints, so four parts make
    // three hints and one link.
    ASSERT_EQ(text->style_ranges().size(), c.parts);
    EXPECT_EQ(text->GetLinkCount(), 1u);
    EXPECT_EQ(text->style_ranges().front().style.text_style,
              views::style::STYLE_HINT);
    EXPECT_EQ(bubble.size_to_contents_count_for_testing(), 1);
    auto* layout = static_cast<views::BoxLayout*>(
        bubble.children().back()->GetLayoutManager());
    EXPECT_EQ(layout->inside_border_insets(), gfx::Insets::TLBR(12, 0, 0, 0));
    EXPECT_EQ(layout->between_child_spacing(), 6);
  }
}

TEST_F(LocationServicesRowTest, LinkOpensTheHelpInANewTab) {
  permissions::FakePermissionPromptDelegate delegate(
      {RequestType::kGeolocation});
  PermissionPromptBubbleBaseView bubble(browser_, &delegate);
  const views::ImageView* icon = nullptr;
  auto* text = const_cast<views::StyledLabel*>(RowText(bubble, &icon));
  ASSERT_TRUE(text);
  const int tabs = browser_->tab_strip_model()->count();
  text->ClickLinkForTesting(0);
  EXPECT_EQ(browser_->tab_strip_model()->count(), tabs + 1);
}

TEST_F(LocationServicesRowTest, NoRowForOtherRequestsOrWithoutABrowser) {
  // Geolocation is among the requests here, but second; that is not enough for a row.
  permissions::FakePermissionPromptDelegate notifications(
      {RequestType::kNotifications, RequestType::kGeolocation});
  PermissionPromptBubbleBaseView bubble(browser_, &notifications);
  // Adding the row ends in SizeToContents(), so a count of 0 shows that no row was added.
  EXPECT_EQ(bubble.size_to_contents_count_for_testing(), 0);
  permissions::FakePermissionPromptDelegate geolocation(
      {RequestType::kGeolocation});
  PermissionPromptBubbleBaseView orphan(nullptr, &geolocation);
  EXPECT_EQ(orphan.size_to_contents_count_for_testing(), 0);
}

TEST_F(LocationServicesRowTest, AnswerAfterTheBubbleIsGoneIsDropped) {
  // A notifications request, so the bubble gets no location row of its own.
  auto delegate = std::make_unique<permissions::FakePermissionPromptDelegate>(
      std::vector<RequestType>{RequestType::kNotifications});
  auto bubble =
      std::make_unique<PermissionPromptBubbleBaseView>(browser_, delegate.get());
  base::WeakPtr<PermissionPromptBubbleBaseView> weak = bubble->GetWeakPtr();
  bubble.reset();
  // The browser is still alive, so the bubble's dead weak pointer alone must stop the call before
  // it touches the bubble.
  AddLocationServicesRow(weak, browser_->AsWeakPtr(), false, true);
  EXPECT_FALSE(weak);
}

TEST_F(LocationServicesRowTest, NewPrimaryPageForgetsHighAccuracy) {
  helper()->SetHighAccuracyWanted(true);
  // Same host, other path: a new page on the same site is enough to clear the wish.
  tab_->GetController().LoadURL(GURL("https://a.test/other"));
  EXPECT_FALSE(helper()->high_accuracy_wanted());
}

}  // namespace
