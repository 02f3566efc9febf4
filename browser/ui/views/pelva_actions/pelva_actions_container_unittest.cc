/*
 * Checks the container's life in a bar: before Init(), after it, and as its hide flag and its
 * button's visibility change. A plain view stands in for the location bar, and each test calls
 * Init() itself, so the state before it can be tested too.
 */
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"

#include <memory>

#include <gtest/gtest.h>

#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/pelva_actions/pelva_palisar_action_view.h"
#include "browser/ui/views/rounded_separator.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/view_class_properties.h"

namespace {

class PelvaActionsContainerTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    browser_ = AddWindow();
    AddTab(browser_, "https://a.example/");
    bar_ = std::make_unique<views::View>();
    container_ = bar_->AddChildView(
        std::make_unique<PelvaActionsContainer>(browser_, profile_.get()));
  }
  // The bar owns the container, which keeps a bare pointer to the browser, so it goes before the
  // base class takes the window down.
  void TearDown() override {
    bar_.reset();
    BrowserWindowTestBase::TearDown();
  }

  Browser* browser_ = nullptr;
  std::unique_ptr<views::View> bar_;
  PelvaActionsContainer* container_ = nullptr;
};

TEST_F(PelvaActionsContainerTest, UpdateBeforeInitOnlyHides) {
  container_->Update();
  EXPECT_FALSE(container_->GetVisible());
  EXPECT_TRUE(container_->children().empty());
  EXPECT_EQ(container_->palisar_action_view(), nullptr);
}

// The content is 7 + 34 = 41 wide. At 61 the spare 20 is halved, which puts the separator at 10
// and the button at 17. The separator's top is (28 - 16) / 2 = 6.
TEST_F(PelvaActionsContainerTest, SeparatorThenButtonCentredInTheRoom) {
  const struct {
    int width;
    gfx::Rect separator;
    gfx::Rect button;
  } kCases[] = {
      {41, gfx::Rect(0, 6, 7, 16), gfx::Rect(7, 0, 34, 28)},
      {61, gfx::Rect(10, 6, 7, 16), gfx::Rect(17, 0, 34, 28)},
  };
  container_->Init();
  ASSERT_EQ(container_->children().size(), 2u);
  auto* separator =
      dynamic_cast<RoundedSeparator*>(container_->children()[0].get());
  ASSERT_TRUE(separator);
  EXPECT_EQ(container_->children()[1].get(),
            container_->palisar_action_view());
  EXPECT_EQ(separator->GetInsets(), gfx::Insets::TLBR(0, 3, 0, 3));
  EXPECT_EQ(container_->GetPreferredSize(), gfx::Size(41, 28));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.width);
    // The new width is set first because Update() lays out within the current bounds.
    container_->SetBoundsRect(gfx::Rect(0, 0, c.width, 28));
    container_->Update();
    EXPECT_TRUE(container_->GetVisible());
    EXPECT_EQ(separator->bounds(), c.separator);
    EXPECT_EQ(container_->palisar_action_view()->bounds(), c.button);
  }
}

TEST_F(PelvaActionsContainerTest, ShouldHideWinsAndClearingShowsAtOnce) {
  container_->Init();
  container_->Update();
  ASSERT_TRUE(container_->GetVisible());
  container_->SetShouldHide(true);
  EXPECT_FALSE(container_->GetVisible());
  // A routine update must not bring back a container that was asked to hide.
  container_->Update();
  EXPECT_FALSE(container_->GetVisible());
  container_->SetShouldHide(false);
  EXPECT_TRUE(container_->GetVisible());

  // Update() refreshes the icon before it reads the button's visibility, so this also needs
  // RefreshIcon() to leave a hidden button hidden.
  container_->palisar_action_view()->SetVisible(false);
  container_->Update();
  EXPECT_FALSE(container_->GetVisible());
}

TEST_F(PelvaActionsContainerTest, TheButtonsHighlightIsItsOwnPath) {
  container_->Init();
  PelvaPalisarActionView* button = container_->palisar_action_view();
  views::HighlightPathGenerator* generator =
      button->GetProperty(views::kHighlightPathGeneratorKey);
  ASSERT_TRUE(generator);
  // No bounds are set and Update() is not called here, yet the path is expected at the full 34 by
  // 28.
  const SkPath path = generator->GetHighlightPath(button);
  ASSERT_EQ(path.round_rects().size(), 1u);
  EXPECT_EQ(path.round_rects(), button->GetHighlightPath().round_rects());
  EXPECT_EQ(path.round_rects()[0].rect, SkRect::MakeWH(34, 28));
}

}  // namespace
