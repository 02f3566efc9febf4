/*
 * Builds real bubbles over a fake delegate, with the content function installed as the
 * construction hook, and inspects the resulting view tree. Strings come from a small data pack
 * written for each test, so labels and footnotes have known texts. Features are read while the
 * bubble is being built, so a test has to override them before calling Show(). Views are then
 * found by their class metadata, and choices made in them are checked on the delegate's requests.
 */
#include "browser/ui/views/permissions/pelva_permission_prompt_bubble.h"

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/functional/callback_helpers.h"
#include "base/test/scoped_feature_list.h"
#include "browser/ui/views/permissions/dont_ask_again_checkbox.h"
#include "browser/ui/views/permissions/permission_lifetime_combobox.h"
#include "chrome/browser/ui/views/permissions/permission_prompt_bubble_base_view.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/permissions/features.h"
#include "components/permissions/permission_prompt_strings.h"
#include "components/permissions/permission_request.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/styled_label.h"
#include "components/permissions/test/fake_permission_prompt_delegate.h"
#include <gtest/gtest.h>

namespace {

using permissions::PermissionRequest;
using permissions::RequestType;

using FakePromptDelegate = permissions::FakePermissionPromptDelegate;

// Depth-first, with a parent ahead of its children and the root itself included, so results come
// in tree order.
void FindAll(const views::View* view,
             const views::ClassMetaData* metadata,
             std::vector<const views::View*>* found) {
  if (view->IsA(metadata)) {
    found->push_back(view);
  }
  for (const auto& child : view->children()) {
    FindAll(child.get(), metadata, found);
  }
}

template <typename T>
std::vector<const T*> Find(const views::View* root) {
  std::vector<const views::View*> views;
  FindAll(root, T::MetaData(), &views);
  std::vector<const T*> typed;
  for (const views::View* view : views) {
    // The cast holds because FindAll() kept just the views that answered IsA() for T's metadata.
    typed.push_back(static_cast<const T*>(view));
  }
  return typed;
}

class PelvaPermissionPromptBubbleTest : public testing::Test {
 public:
  void SetUp() override {
    // Texts the footnotes format, so that their links have ranges.
    const std::map<uint16_t, std::string> strings = {
        {IDS_WIDEVINE_PERMISSIONS_BUBBLE_EXPLANATION, "Widevine explained"},
        {IDS_WIDEVINE_DONT_ASK_AGAIN_CHECKBOX, "Don't ask again"},
        {IDS_WIDEVINE_PERMISSIONS_BUBBLE_FOOTNOTE, "See $1 or $2."},
        {IDS_WIDEVINE_PERMISSIONS_BUBBLE_LEARN_MORE, "help"},
        {IDS_WIDEVINE_PERMISSIONS_BUBBLE_EXTENSIONS_SETTINGS, "extensions"},
        {IDS_PERMISSIONS_BUBBLE_LIFETIME_COMBOBOX_LABEL, "Remember"},
        {IDS_PERMISSIONS_BUBBLE_FOOTNOTE_TEXT, "Change in $1. $2"},
        {IDS_PERMISSIONS_BUBBLE_SITE_SETTINGS_LINK, "settings"},
        {IDS_PERMISSIONS_BUBBLE_LEARN_MORE_LINK, "More"},
    };
    // The steps depend on each other: the pack file needs the directory, loading it needs the
    // shared bundle, and the bubble looks its strings up while it is constructed.
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    const base::FilePath pack = dir_.GetPath().AppendASCII("strings.pak");
    ASSERT_TRUE(ui::DataPack::WritePack(pack, strings));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::k100Percent);
    // The hook is static state shared by all bubbles, so TearDown() has to clear it or it would
    // carry over into later tests.
    PermissionPromptBubbleBaseView::SetConstructionHook(
        &AddPelvaPermissionPromptContent);
  }
  void TearDown() override {
    PermissionPromptBubbleBaseView::SetConstructionHook(nullptr);
    ui::ResourceBundle::CleanupSharedInstance();
  }

  // The bubble's combobox keeps a raw pointer to `delegate`. The tests therefore declare the
  // delegate before the bubble, so that it is destroyed after it.
  std::unique_ptr<PermissionPromptBubbleBaseView> Show(
      FakePromptDelegate* delegate) {
    // There is no browser, so the location services row is skipped even for a geolocation request.
    return std::make_unique<PermissionPromptBubbleBaseView>(nullptr, delegate);
  }

  // Deletes the directory on destruction, which comes after TearDown() has released the bundle
  // that loaded the pack.
  base::ScopedTempDir dir_;
};

TEST_F(PelvaPermissionPromptBubbleTest, LifetimeRowAndFootnote) {
  FakePromptDelegate delegate({RequestType::kGeolocation});
  auto bubble = Show(&delegate);
  const auto comboboxes = Find<PermissionLifetimeCombobox>(bubble.get());
  ASSERT_EQ(comboboxes.size(), 1u);
  EXPECT_EQ(comboboxes[0]->GetAccessibleName(), u"Remember");
  EXPECT_EQ(comboboxes[0]->GetItemCount(), 4u);
  // The first choice is applied at once: until the site's tabs close.
  EXPECT_EQ(delegate.Requests()[0]->chosen_lifetime(), base::TimeDelta());
  EXPECT_TRUE(Find<DontAskAgainCheckbox>(bubble.get()).empty());

  // The expected text also proves the order of the replacements: "Change in $1. $2" becomes
  // "Change in settings. More", with a link for each placeholder.
  auto* footnote =
      static_cast<views::StyledLabel*>(bubble->GetFootnoteViewForTesting());
  ASSERT_TRUE(footnote);
  EXPECT_EQ(footnote->GetText(), u"Change in settings. More");
  ASSERT_EQ(footnote->GetLinkCount(), 2u);
  EXPECT_EQ(footnote->GetLinkText(0), u"settings");
  EXPECT_EQ(footnote->GetLinkText(1), u"More");

  const views::View* row = comboboxes[0]->parent();
  // The margins are taken off the preferred width before the comparison and added back once.
  // Whichever side wins, the fixed width must leave the row its full preferred width.
  EXPECT_EQ(bubble->fixed_width(),
            std::max(bubble->GetPreferredSize().width() -
                         bubble->margins().width(),
                     row->GetPreferredSize().width()) +
                bubble->margins().width());
}

TEST_F(PelvaPermissionPromptBubbleTest, NothingOfLifetimesWhenOff) {
  base::test::ScopedFeatureList features;
  // Has to precede Show(), because the feature is consulted during construction.
  features.InitAndDisableFeature(permissions::features::kPermissionLifetime);
  FakePromptDelegate delegate({RequestType::kGeolocation});
  auto bubble = Show(&delegate);
  EXPECT_TRUE(Find<PermissionLifetimeCombobox>(bubble.get()).empty());
  EXPECT_FALSE(bubble->GetFootnoteViewForTesting());
  // 0 means no fixed width was set: that step runs just when a lifetime row exists. Without a
  // combobox nothing writes a lifetime either, so the request's value stays empty.
  EXPECT_EQ(bubble->fixed_width(), 0);
  EXPECT_FALSE(delegate.Requests()[0]->chosen_lifetime());
}

// What is picked before answering is recorded on every request; without
// "EphemeralStorage" the list starts with 24 hours.
TEST_F(PelvaPermissionPromptBubbleTest, OneRowForCameraAndMicrophone) {
  // Losing the first entry moves the others up by one. Index 0 changes from a zero TimeDelta to
  // one day, and index 2 from seven days to the entry that leaves the lifetime unset.
  struct {
    bool ephemeral_storage;
    size_t pick;
    std::optional<base::TimeDelta> expected;
  } const kCases[] = {
      {true, 2, base::Days(7)},
      {true, 0, base::TimeDelta()},
      {false, 0, base::Days(1)},
      {false, 2, std::nullopt},
  };
  for (const auto& c : kCases) {
    // Declared inside the loop so that one case's override is undone before the next case starts.
    base::test::ScopedFeatureList features;
    if (!c.ephemeral_storage) {
      features.InitAndDisableFeature(net::features::kPelvaEphemeralStorage);
    }
    FakePromptDelegate delegate(
        {RequestType::kCameraStream, RequestType::kMicStream});
    auto bubble = Show(&delegate);
    auto comboboxes = Find<PermissionLifetimeCombobox>(bubble.get());
    ASSERT_EQ(comboboxes.size(), 1u);
    // Find() returns const pointers, though the views themselves aren't const, so the cast is
    // valid. The pick must reach both requests, since one combobox serves the whole prompt.
    const_cast<PermissionLifetimeCombobox*>(comboboxes[0])
        ->SelectByUserForTesting(c.pick);
    for (PermissionRequest* request : delegate.Requests()) {
      EXPECT_EQ(request->chosen_lifetime(), c.expected)
          << c.ephemeral_storage << " " << c.pick;
    }
  }
}

TEST_F(PelvaPermissionPromptBubbleTest, WidevineGetsItsOwnContent) {
  // The Widevine content must be the same with the lifetime feature on and off. With it on, there
  // is still no combobox, and the Widevine footnote wins over the general one.
  for (bool lifetimes : {true, false}) {
    base::test::ScopedFeatureList features;
    if (!lifetimes) {
      features.InitAndDisableFeature(
          permissions::features::kPermissionLifetime);
    }
    FakePromptDelegate delegate({RequestType::kWidevine});
    auto bubble = Show(&delegate);
    EXPECT_TRUE(Find<PermissionLifetimeCombobox>(bubble.get()).empty());
    // The bubble may hold other labels, so the explanation is found by its text. The flag makes
    // the test fail if no label matches, where the loop alone would pass.
    bool explained = false;
    for (const views::Label* label : Find<views::Label>(bubble.get())) {
      if (label->GetText() == u"Widevine explained") {
        explained = true;
        EXPECT_TRUE(label->GetMultiLine());
        EXPECT_EQ(label->GetTextStyle(), views::style::STYLE_SECONDARY);
        // 320 is the snapped dialog width expected for this bubble, from which the margins are
        // taken.
        EXPECT_EQ(label->GetMaximumWidth(),
                  320 - bubble->margins().width());
      }
    }
    EXPECT_TRUE(explained) << lifetimes;
    auto boxes = Find<DontAskAgainCheckbox>(bubble.get());
    ASSERT_EQ(boxes.size(), 1u);
    // The press has to arrive at the request, which shows that the box was bound to the right one.
    const_cast<DontAskAgainCheckbox*>(boxes[0])->PressForTesting();
    EXPECT_TRUE(delegate.Requests()[0]->dont_ask_again());

    auto* footnote =
        static_cast<views::StyledLabel*>(bubble->GetFootnoteViewForTesting());
    ASSERT_TRUE(footnote) << lifetimes;
    EXPECT_EQ(footnote->GetText(), u"See help or extensions.");
    EXPECT_EQ(footnote->GetLinkCount(), 2u);
  }
}

TEST_F(PelvaPermissionPromptBubbleTest, ExcludedKindsGetTheFootnoteOnly) {
  // This kind is refused lifetimes while the feature stays on, which separates the two conditions:
  // the row needs CanOfferLifetimes(), the footnote just the feature.
  FakePromptDelegate delegate({RequestType::kMultipleDownloads});
  auto bubble = Show(&delegate);
  EXPECT_TRUE(Find<PermissionLifetimeCombobox>(bubble.get()).empty());
  ASSERT_TRUE(bubble->GetFootnoteViewForTesting());
  EXPECT_EQ(static_cast<views::StyledLabel*>(
                bubble->GetFootnoteViewForTesting())
                ->GetText(),
            u"Change in settings. More");
  EXPECT_EQ(bubble->fixed_width(), 0);
}

// Needs no fixture, as it reads static metadata and builds no view. Parents are compared by
// address, so each class must point at its base's own metadata object.
TEST(PelvaPermissionViewsMetadataTest, ClassNamesAndParents) {
  EXPECT_STREQ(DontAskAgainCheckbox::MetaData()->type_name,
               "DontAskAgainCheckbox");
  EXPECT_EQ(DontAskAgainCheckbox::MetaData()->parent,
            views::Checkbox::MetaData());
  EXPECT_STREQ(PermissionLifetimeCombobox::MetaData()->type_name,
               "PermissionLifetimeCombobox");
  EXPECT_EQ(PermissionLifetimeCombobox::MetaData()->parent,
            views::Combobox::MetaData());
}

}  // namespace
