/*
 * Checks, through the class metadata of the views, that the system's classes sit where they should
 * in the platform's inheritance chains. One test builds each aliased toolbar button and compares
 * its name, file and parent; others look at the shared base itself, at a property of the chip
 * button, and at two platform classes whose old names now belong to system classes. Metadata is
 * one object per class, so parents are compared by address.
 */
#include "browser/ui/views/toolbar/pelva_toolbar_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "browser/ui/views/tabs/pelva_alert_indicator_button.h"
#include "browser/ui/views/translate/pelva_translate_bubble_view.h"

namespace {

// Put before each row's `file` in the button test, which keeps the table to the part that differs.
constexpr std::string_view kPlatformViews = "chrome/browser/ui/views/";

// One expected row. The factory hides the concrete type behind a View pointer, so that one loop
// can serve all the buttons and the metadata has to come from the object itself.
struct Chain {
  std::unique_ptr<views::View> (*make)();
  std::string_view class_name;
  std::string_view file;
  const views::ClassMetaData* parent;
};

// Gives every button type a factory of the same signature, so its address fits Chain::make. T must
// be constructible without arguments.
template <typename T>
std::unique_ptr<views::View> Make() {
  return std::make_unique<T>();
}

TEST(ToolbarButtonChainTest, EveryButtonIsTheSystemsAndThePlatformsButton) {
  const Chain kButtons[] = {
      {Make<AppMenuButton>, "AppMenuButton", "frame/app_menu_button",
       ToolbarButton::MetaData()},
      {Make<BrowserAppMenuButton>, "BrowserAppMenuButton",
       "toolbar/browser_app_menu_button", AppMenuButton::MetaData()},
      {Make<ToolbarChipButton>, "ToolbarChipButton",
       "toolbar/toolbar_chip_button", ToolbarButton::MetaData()},
      {Make<BatterySaverButton>, "BatterySaverButton",
       "performance_controls/battery_saver_button", ToolbarButton::MetaData()},
      {Make<PerformanceInterventionButton>, "PerformanceInterventionButton",
       "performance_controls/performance_intervention_button",
       ToolbarButton::MetaData()},
      {Make<ContextualTasksButton>, "ContextualTasksButton",
       "contextual_tasks/contextual_tasks_button", ToolbarButton::MetaData()},
      {Make<ContextualTasksCloseTabButton>, "ContextualTasksCloseTabButton",
       "contextual_tasks/contextual_tasks_close_tab_button",
       ToolbarButton::MetaData()},
      {Make<OverflowButton>, "OverflowButton", "toolbar/overflow_button",
       ToolbarButton::MetaData()},
      {Make<ToolbarGlicActorTaskIcon>, "ToolbarGlicActorTaskIcon",
       "toolbar/toolbar_glic_actor_task_icon", ToolbarButton::MetaData()},
      {Make<ToolbarGlicButton>, "ToolbarGlicButton",
       "toolbar/toolbar_glic_button", ToolbarButton::MetaData()},
      {Make<MediaToolbarButtonView>, "MediaToolbarButtonView",
       "global_media_controls/media_toolbar_button_view",
       ToolbarButton::MetaData()},
      {Make<AvatarToolbarButton>, "AvatarToolbarButton",
       "profiles/avatar_toolbar_button", ToolbarButton::MetaData()},
  };
  for (const Chain& c : kButtons) {
    SCOPED_TRACE(c.class_name);
    std::unique_ptr<views::View> button = c.make();
    const views::ClassMetaData* data = button->GetClassMetaData();
    EXPECT_EQ(button->GetClassName(), c.class_name);
    EXPECT_EQ(data->file, std::string(kPlatformViews) + std::string(c.file));
    EXPECT_EQ(data->parent, c.parent);
    EXPECT_EQ(button->GetClassMetaData(), data) << "built once";
    // IsA accepts an ancestor at any distance: BrowserAppMenuButton passes although its direct
    // parent is AppMenuButton, not ToolbarButton.
    EXPECT_TRUE(button->IsA(ToolbarButton::MetaData()));
    EXPECT_TRUE(button->IsA(ToolbarButtonImpl::MetaData()));
  }
}

TEST(ToolbarButtonChainTest, SystemsButtonSitsOnThePlatformsAndKeepsItsName) {
  const views::ClassMetaData* system = ToolbarButton::MetaData();
  EXPECT_STREQ(system->type_name, "ToolbarButton");
  EXPECT_STREQ(system->file,
               "pelva/chromium_src/chrome/browser/ui/views/toolbar/"
               "toolbar_button");
  EXPECT_EQ(system->parent, ToolbarButtonImpl::MetaData());
  // Parent and child report the same type name, so only the file and the metadata's address tell
  // them apart.
  EXPECT_STREQ(system->parent->type_name, "ToolbarButton");
  EXPECT_STREQ(system->parent->file,
               "chrome/browser/ui/views/toolbar/toolbar_button");
  // The relation runs one way: a bare platform button is not a system button.
  EXPECT_FALSE(ToolbarButtonImpl().IsA(system));
}

TEST(ToolbarButtonChainTest, ChipButtonKeepsItsFlatEdgeProperty) {
  const views::ClassMetaData* chip = ToolbarChipButton::MetaData();
  // Fatal on failure, because the lines below index the first member.
  ASSERT_EQ(chip->members.size(), 1u);
  EXPECT_STREQ(chip->members[0].name, "FlatEdge");
  EXPECT_STREQ(chip->members[0].type_name,
               "std::optional<ToolbarButton::Edge>");
}

TEST(RenamedPlatformClassTest, SystemsClassOfTheOldNameDerivesFromIt) {
  // Unlike ToolbarButton, whose platform base still reports the old name, these two bases report
  // their new names, while their files stay the platform's. A system class that failed to derive
  // from its base would show here as a wrong or null parent.
  const struct {
    const views::ClassMetaData* system;
    std::string_view name;
    std::string_view file;
    std::string_view parent_name;
    std::string_view parent_file;
  } kCases[] = {
      {AlertIndicatorButton::MetaData(), "AlertIndicatorButton",
       "pelva/chromium_src/chrome/browser/ui/views/tabs/tab/"
       "alert_indicator_button",
       "AlertIndicatorButtonBase",
       "chrome/browser/ui/views/tabs/tab/alert_indicator_button"},
      {TranslateBubbleView::MetaData(), "TranslateBubbleView",
       "pelva/chromium_src/chrome/browser/ui/views/translate/"
       "translate_bubble_view",
       "TranslateBubbleView_ChromiumImpl",
       "chrome/browser/ui/views/translate/translate_bubble_view"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.system->type_name, c.name);
    EXPECT_EQ(c.system->file, c.file);
    // Stops the test before a null parent is dereferenced.
    ASSERT_NE(c.system->parent, nullptr);
    EXPECT_EQ(c.system->parent->type_name, c.parent_name);
    EXPECT_EQ(c.system->parent->file, c.parent_file);
  }
  // The metadata above only describes the chain; these two lines ask real instances, which needs
  // the concrete types and so stands outside the loop.
  EXPECT_TRUE(AlertIndicatorButton().IsA(AlertIndicatorButtonBase::MetaData()));
  EXPECT_TRUE(TranslateBubbleView().IsA(
      TranslateBubbleView_ChromiumImpl::MetaData()));
}

}  // namespace
