/*
 * Checks what the star shows for each flag value and that a press runs its callback. Setting the
 * flag alone changes no image or tooltip, so each test calls SetActive() and then
 * UpdateImageAndText() before it looks at the button.
 */
#include "browser/ui/views/toolbar/bookmark_button.h"

#include <string>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/view_ids.h"
#include "chrome/grit/generated_resources.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "ui/base/pointer/touch_ui_controller.h"
#include "ui/base/test/scoped_test_strings.h"
#include "ui/events/event.h"

namespace {

// Distinct texts for the two tooltips let a test tell which one was picked.
class PelvaBookmarkButtonTest : public testing::Test {
 protected:
  ui::ScopedTestStrings strings_{
      {{IDS_TOOLTIP_STAR, "Bookmark this tab"},
       {IDS_TOOLTIP_STARRED, "Edit bookmark for this tab"}}};
};

// The flag picks the icon and tooltip, while touch mode picks the size: 20 normally and 24 for
// touch.
TEST_F(PelvaBookmarkButtonTest, ActiveFlagPicksIconsAndTooltip) {
  const struct {
    bool active;
    bool touch;
    const gfx::VectorIcon* icon;
    int size;
    std::u16string tooltip;
  } kCases[] = {
      {false, false, &kStarChromeRefreshOldIcon, 20, u"Bookmark this tab"},
      {true, false, &kStarActiveChromeRefreshOldIcon, 20,
       u"Edit bookmark for this tab"},
      {false, true, &kStarChromeRefreshOldIcon, 24, u"Bookmark this tab"},
  };
  for (const auto& c : kCases) {
    // Has to be in force when UpdateImageAndText() asks for the icon size, so it is set before the
    // button is made and lasts for the whole case.
    ui::TouchUiController::TouchUiScoperForTesting touch(c.touch);
    PelvaBookmarkButton button{PelvaBookmarkButton::PressedCallback()};
    button.SetActive(c.active);
    button.UpdateImageAndText();
    // Names the case in each failure message.
    const std::string input = std::string("active ") + (c.active ? "1" : "0") +
                              " touch " + (c.touch ? "1" : "0");
    const ui::ImageModel& normal =
        button.GetImageModel(views::Button::STATE_NORMAL);
    const ui::ImageModel& disabled =
        button.GetImageModel(views::Button::STATE_DISABLED);
    EXPECT_EQ(normal.vector_icon(), c.icon) << input;
    EXPECT_EQ(normal.color_id(), kColorToolbarButtonIcon) << input;
    EXPECT_EQ(normal.size(), c.size) << input;
    EXPECT_EQ(disabled.vector_icon(), c.icon) << input;
    EXPECT_EQ(disabled.color_id(), kColorToolbarButtonIconInactive) << input;
    EXPECT_EQ(disabled.size(), c.size) << input;
    EXPECT_EQ(button.GetTooltipText(), c.tooltip) << input;
  }
}

// Guards against an update that only ever turns the star on.
TEST_F(PelvaBookmarkButtonTest, SwitchesBackWhenNoLongerBookmarked) {
  PelvaBookmarkButton button{PelvaBookmarkButton::PressedCallback()};
  EXPECT_FALSE(button.active());
  button.SetActive(true);
  button.UpdateImageAndText();
  button.SetActive(false);
  button.UpdateImageAndText();
  EXPECT_EQ(button.GetImageModel(views::Button::STATE_NORMAL).vector_icon(),
            &kStarChromeRefreshOldIcon);
  EXPECT_EQ(button.GetTooltipText(), u"Bookmark this tab");
}

// The flag affects looks alone: a press runs the same callback whether the page is bookmarked or
// not.
TEST_F(PelvaBookmarkButtonTest,
       IdentifiesItselfAndRunsItsCallbackWhateverTheFlag) {
  int presses = 0;
  PelvaBookmarkButton button(
      base::BindRepeating([](int* count) { ++*count; }, &presses));
  EXPECT_EQ(button.GetClassName(), "PelvaBookmarkButton");
  EXPECT_STREQ(button.GetClassMetaData()->file,
               "pelva/browser/ui/views/toolbar/bookmark_button");
  EXPECT_EQ(button.GetClassMetaData()->parent, ToolbarButton::MetaData());
  EXPECT_EQ(button.GetID(), VIEW_ID_STAR_BUTTON);
  // The number is checked beside the constant, so renumbering the ID fails here; the tag below is
  // treated likewise.
  EXPECT_EQ(button.GetID(), 1005);
  EXPECT_EQ(button.tag(), IDC_BOOKMARK_THIS_TAB);
  EXPECT_EQ(button.tag(), 35000);
  for (bool active : {false, true}) {
    button.SetActive(active);
    button.UpdateImageAndText();
    button.NotifyClick(ui::Event(ui::EF_COMMAND_DOWN));
  }
  // One press for each flag value.
  EXPECT_EQ(presses, 2);
}

}  // namespace
