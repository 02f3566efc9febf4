/*
 * Checks the confirm infobar against a scripted delegate: each test picks the answers, presses a
 * button or reads the views, then compares the log of what the delegate heard with the full
 * expected list. Removal is observed through an InfoBarManager, since a press that removes the
 * infobar leaves the raw pointer unusable. The first tests need no layout metrics; the view tests
 * share a fixture that supplies the browser's layout provider, the strings and the log. The later
 * tests cover focus in a real widget and the variant's changed row.
 */
#include "browser/ui/views/infobars/pelva_confirm_infobar.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ui/views/infobars/pelva_confirm_infobar_variant.h"
#include "browser/ui/views/infobars/pelva_infobar_container_view.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/views/chrome_layout_provider.h"
#include "chrome/grit/generated_resources.h"
#include "components/infobars/core/infobar_manager.h"
#include "components/vector_icons/vector_icons.h"
#include "ui/base/test/scoped_test_strings.h"
#include "ui/color/color_provider.h"
#include "ui/events/event.h"
#include "ui/gfx/color_utils.h"
#include "ui/views/background.h"
#include "ui/views/controls/button/checkbox.h"
#include "ui/views/controls/button/image_button_factory.h"
#include "ui/views/controls/button/md_text_button.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/link.h"
#include "ui/views/focus/focus_manager.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"

namespace {

using Log = std::vector<std::string>;

// Answers as set; writes what it hears to a log that outlives it.
class TestDelegate : public PelvaConfirmInfoBarDelegate {
 public:
  // The defaults give an infobar with both buttons, a checkbox and a close button but no link, so
  // a test names just what differs. Designated initialisers must follow declaration order, so
  // moving a field here can stop the tests from compiling.
  struct Answers {
    int buttons = BUTTON_OK | BUTTON_CANCEL;
    bool accept = true;
    bool cancel = true;
    bool handle_close = false;
    std::u16string message = u"message";
    std::u16string link;
    bool link_closes = false;
    bool checkbox = true;
    bool closeable = true;
  };
  TestDelegate(Answers answers, Log* log) : answers_(answers), log_(log) {}

  InfoBarIdentifier GetIdentifier() const override { return TEST_INFOBAR; }
  std::u16string GetMessageText() const override { return answers_.message; }
  std::u16string GetLinkText() const override { return answers_.link; }
  // Logs the disposition as its number, which lets a test see where the link would open. The
  // returned value decides whether the infobar goes after the click.
  bool LinkClicked(WindowOpenDisposition disposition) override {
    log_->push_back("link " +
                    std::to_string(static_cast<int>(disposition)));
    return answers_.link_closes;
  }
  bool IsCloseable() const override { return answers_.closeable; }
  int GetButtons() const override { return answers_.buttons; }
  std::u16string GetButtonLabel(InfoBarButton button) const override {
    return u"button";
  }
  bool Accept() override {
    log_->push_back("accept");
    return answers_.accept;
  }
  bool Cancel() override {
    log_->push_back("cancel");
    return answers_.cancel;
  }
  // Has no answer to give, so the log entry is the sole trace that the dismissal arrived.
  void InfoBarDismissed() override { log_->push_back("dismissed"); }
  bool OffersCheckbox() const override { return answers_.checkbox; }
  // Logged even when the answer is false, so a plain close leaves two entries: this one and then
  // the dismissal.
  bool HandleCloseRequest() override {
    log_->push_back("close request");
    return answers_.handle_close;
  }

 private:
  const Answers answers_;
  Log* const log_;
};

enum class Press { kOk, kCancel, kClose };

TEST(PelvaConfirmInfoBarTest, PressesAskTheDelegateAndRemoveWhenItSaysSo) {
  // Each row holds the press, the delegate's answers, the complete log in order and whether the
  // manager ends up empty. OK and Cancel go by the delegate's return value, while for close a true
  // answer means the delegate took over and the infobar stays.
  const struct {
    Press press;
    TestDelegate::Answers answers;
    Log log;
    bool removed;
  } kCases[] = {
      {Press::kOk, {.accept = true}, {"accept"}, true},
      {Press::kOk, {.accept = false}, {"accept"}, false},
      {Press::kCancel, {.cancel = true}, {"cancel"}, true},
      {Press::kCancel, {.cancel = false}, {"cancel"}, false},
      {Press::kClose, {.handle_close = false}, {"close request", "dismissed"},
       true},
      {Press::kClose, {.handle_close = true}, {"close request"}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - kCases));
    // Declared before the manager so that it is destroyed after it, because the delegates inside
    // the manager's infobars keep a pointer to this log.
    Log log;
    infobars::InfoBarManager manager;
    auto* infobar = static_cast<PelvaConfirmInfoBar*>(manager.AddInfoBar(
        std::make_unique<PelvaConfirmInfoBar>(
            std::make_unique<TestDelegate>(c.answers, &log))));
    // Ends the test here if the manager returned no infobar, as the switch below calls straight
    // through the pointer.
    ASSERT_TRUE(infobar);
    switch (c.press) {
      case Press::kOk:
        infobar->OkButtonPressed();
        break;
      case Press::kCancel:
        infobar->CancelButtonPressed();
        break;
      case Press::kClose:
        infobar->CloseButtonPressed();
        break;
    }
    // From here on the infobar may be gone, so the checks read the log and the manager and leave
    // the pointer alone.
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(manager.infobars().empty(), c.removed);
  }
}

TEST(PelvaConfirmInfoBarTest, CheckboxTellsTheDelegateEachChange) {
  Log log;
  // Lives on the stack and belongs to no manager, so it is still usable after each press, the
  // closing one included.
  PelvaConfirmInfoBar infobar(
      std::make_unique<TestDelegate>(TestDelegate::Answers(), &log));
  // Goes on, off and on again, which shows that the delegate follows both directions and does not
  // merely latch the first tick.
  for (const bool checked : {true, false, true}) {
    infobar.CheckboxPressed(checked);
    EXPECT_EQ(infobar.GetDelegate()->checkbox_checked(), checked);
  }
  // Without an owner a press does not remove (nothing to remove it from).
  infobar.CloseButtonPressed();
  // The three checkbox changes left no entry, because the test delegate does not log them; their
  // effect is read from checkbox_checked() above.
  EXPECT_EQ(log, (Log{"close request", "dismissed"}));
}

// In the first row the link is narrower, so it is served first: its equal share of 100 is 50, it
// takes its 30, and the label gets the remaining 70. With 50 to share, both are held to 25. With
// 51 the link's half rounds down to 25 and the label receives the odd pixel, 26. Swapping the two
// widths swaps the results, and with 200 the unused 90 stays unassigned.
TEST(PelvaConfirmInfoBarTest, RoomIsSharedNarrowestFirst) {
  const struct {
    int room, label, link;
    int label_width, link_width;
  } kCases[] = {
      {100, 80, 30, 70, 30}, {50, 80, 30, 25, 25}, {200, 80, 30, 80, 30},
      {0, 80, 30, 0, 0},     {-10, 80, 30, 0, 0},  {100, 30, 80, 30, 70},
      {51, 80, 30, 26, 25},  {90, 0, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.room << ", " << c.label << ", "
                                    << c.link);
    EXPECT_EQ(PelvaConfirmInfoBar::ShareWidth(c.room, c.label, c.link),
              std::make_pair(c.label_width, c.link_width));
  }
}

// The two greys are one step apart and pin the exact boundary. ThemeColoursAndDarkness relies on
// the same pair to expect a dark and a light infobar.
TEST(PelvaConfirmInfoBarTest, DarkBackgroundThreshold) {
  EXPECT_TRUE(color_utils::IsDark(0xFF7E7E7E));
  EXPECT_FALSE(color_utils::IsDark(0xFF7F7F7F));
}

// Infobars with their children, in the browser's layout metrics.
class PelvaConfirmInfoBarViewTest : public views::ViewsTestBase {
 protected:
  // Hands over an infobar that no manager holds yet: a test either keeps it or moves it into
  // AddInfoBar. Each one made in a test writes to the same log_.
  std::unique_ptr<PelvaConfirmInfoBar> Make(TestDelegate::Answers answers) {
    return std::make_unique<PelvaConfirmInfoBar>(
        std::make_unique<TestDelegate>(answers, &log_));
  }
  int Metric(int metric) {
    return views::LayoutProvider::Get()->GetDistanceMetric(metric);
  }

  // Constructing it makes it the provider that views::LayoutProvider::Get() returns, so Metric()
  // and the infobars measure with the same distances.
  ChromeLayoutProvider layout_provider_;
  // Fixes the close button's tooltip and the infobar's accessible name, so the checks on them do
  // not depend on loaded resources.
  ui::ScopedTestStrings strings_{
      {{IDS_ACCNAME_CLOSE, "Close"}, {IDS_ACCNAME_INFOBAR, "Infobar"}}};
  // A fixture member outlives the locals of a test body, and so the managers and infobars whose
  // delegates write here.
  Log log_;
};

TEST_F(PelvaConfirmInfoBarViewTest, OnlyOkOrALoneCancelIsEmphasised) {
  using Delegate = infobars::ConfirmInfoBarDelegate;
  // An empty optional means that the button must not exist. Cancel is prominent when it stands
  // alone and falls back to the default style as soon as OK is there too.
  const struct {
    int buttons;
    std::optional<ui::ButtonStyle> ok, cancel;
  } kCases[] = {
      {Delegate::BUTTON_CANCEL, std::nullopt, ui::ButtonStyle::kProminent},
      {Delegate::BUTTON_OK | Delegate::BUTTON_CANCEL,
       ui::ButtonStyle::kProminent, ui::ButtonStyle::kDefault},
      {Delegate::BUTTON_OK, ui::ButtonStyle::kProminent, std::nullopt},
      {Delegate::BUTTON_NONE, std::nullopt, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "buttons " << c.buttons);
    auto infobar = Make({.buttons = c.buttons});
    // These must be assertions: if a button were missing where a style is expected, the checks
    // below would dereference null.
    ASSERT_EQ(!!infobar->ok_button(), c.ok.has_value());
    ASSERT_EQ(!!infobar->cancel_button(), c.cancel.has_value());
    if (c.ok) {
      EXPECT_EQ(infobar->ok_button()->GetStyle(), *c.ok);
      // Pins the number behind the prominent style as well as its name, so a renumbered enum is
      // noticed. It holds in each row with an OK button, because OK is prominent in all of them.
      EXPECT_EQ(static_cast<int>(infobar->ok_button()->GetStyle()), 3);
    }
    if (c.cancel) {
      EXPECT_EQ(infobar->cancel_button()->GetStyle(), *c.cancel);
      EXPECT_TRUE(infobar->cancel_button()->GetEnabled());
      EXPECT_TRUE(infobar->cancel_button()->GetTooltipText().empty());
    }
  }
}

TEST_F(PelvaConfirmInfoBarViewTest, ChildrenClicksReachTheDelegate) {
  infobars::InfoBarManager manager;
  // Both accept and link_closes are false, so the OK click and the four link clicks leave the
  // infobar in place and the pointer stays usable until the close click.
  auto* infobar = static_cast<PelvaConfirmInfoBar*>(manager.AddInfoBar(
      Make({.accept = false, .link = u"more", .link_closes = false})));
  infobar->ok_button()->NotifyClick(ui::Event());
  // Adds nothing to the log; the result shows in the delegate's checkbox state instead.
  infobar->checkbox()->PressForTesting();
  EXPECT_TRUE(infobar->GetDelegate()->checkbox_checked());
  // The click's flags decide where the link opens.
  infobar->link()->OnClickForTesting(ui::Event(ui::EF_COMMAND_DOWN));
  // Command alone asks for a background tab, Shift added to it brings the new tab to the front,
  // Shift alone asks for a window, and no flag keeps the current tab.
  infobar->link()->OnClickForTesting(
      ui::Event(ui::EF_COMMAND_DOWN | ui::EF_SHIFT_DOWN));
  infobar->link()->OnClickForTesting(ui::Event(ui::EF_SHIFT_DOWN));
  infobar->link()->OnClickForTesting(ui::Event());
  // Confirms that no click so far removed the infobar, which the close click below depends on.
  ASSERT_EQ(manager.infobars().size(), 1u);
  EXPECT_EQ(
      log_,
      (Log{"accept",
           "link " + std::to_string(static_cast<int>(
                         WindowOpenDisposition::NEW_BACKGROUND_TAB)),
           "link " + std::to_string(static_cast<int>(
                         WindowOpenDisposition::NEW_FOREGROUND_TAB)),
           "link " +
               std::to_string(static_cast<int>(WindowOpenDisposition::NEW_WINDOW)),
           "link " + std::to_string(
                         static_cast<int>(WindowOpenDisposition::CURRENT_TAB))}));

  // The delegate does not take over by default, so this click removes the infobar. It comes after
  // the log comparison, which therefore lists no close request or dismissal.
  infobar->close_button()->NotifyClick(ui::Event());
  EXPECT_TRUE(manager.infobars().empty());
}

TEST_F(PelvaConfirmInfoBarViewTest, LinkThatClosesRemovesTheInfoBar) {
  infobars::InfoBarManager manager;
  auto* infobar = static_cast<PelvaConfirmInfoBar*>(
      manager.AddInfoBar(Make({.link = u"more", .link_closes = true})));
  // The delegate's true answer removes the infobar during this call, so the pointer must not be
  // used afterwards.
  infobar->link()->OnClickForTesting(ui::Event());
  EXPECT_TRUE(manager.infobars().empty());
}

TEST_F(PelvaConfirmInfoBarViewTest, CloseButtonLookAndAccessibility) {
  auto infobar = Make({});
  views::VectorImageButton* close = infobar->close_button();
  ASSERT_TRUE(close);
  const ui::ImageModel normal =
      close->GetImageModel(views::Button::STATE_NORMAL);
  EXPECT_EQ(normal.vector_icon(), &vector_icons::kCloseChromeRefreshOldIcon);
  // The literal is the value of kCloseIconSize, written out so that a changed constant fails here.
  EXPECT_EQ(normal.size(), 20);
  EXPECT_EQ(normal.color_id(), kColorInfoBarButtonIcon);
  EXPECT_EQ(close->GetImageModel(views::Button::STATE_HOVERED).color_id(),
            kColorInfoBarButtonIconHovered);
  EXPECT_EQ(close->ink_drop_color_id(), kColorInfoBarForeground);
  EXPECT_EQ(close->GetTooltipText(), u"Close");
  EXPECT_TRUE(close->GetProperty(views::kHighlightPathGeneratorKey));

  EXPECT_EQ(infobar->GetAccessibleRole(), ax::mojom::Role::kAlertDialog);
  EXPECT_EQ(infobar->GetAccessibleName(), u"Infobar");
  EXPECT_EQ(infobar->GetAccessibleKeyShortcuts(), "Alt+Shift+A");
  // Read without any layout or show: the target height is already set once the infobar is
  // constructed.
  EXPECT_EQ(infobar->target_height(), Metric(DISTANCE_INFOBAR_HEIGHT));

  // Each infobar here is a temporary that dies at the end of its statement, so its child pointer
  // is good for the null comparison and nothing more.
  EXPECT_EQ(Make({.closeable = false})->close_button(), nullptr);
  EXPECT_EQ(Make({.checkbox = false})->checkbox(), nullptr);
}

TEST_F(PelvaConfirmInfoBarViewTest, RowFromLeftToRight) {
  auto infobar = Make({.link = u"more"});
  // Wide enough for the label to keep its full preferred width, as checked below. Each position is
  // then expressed from its left neighbour's edge, or from the right end for the close button and
  // the link.
  infobar->SetBoundsRect(gfx::Rect(0, 0, 800, 40));
  const int spacing = InfoBarView::GetElementSpacing();

  // The label begins one element spacing in, so no icon takes up room before it.
  EXPECT_EQ(infobar->label()->bounds().x(), spacing);
  EXPECT_EQ(infobar->label()->bounds().width(),
            infobar->label()->GetPreferredSize().width());
  EXPECT_EQ(infobar->ok_button()->bounds().x(),
            infobar->label()->bounds().right() +
                Metric(views::DISTANCE_RELATED_LABEL_HORIZONTAL));
  EXPECT_EQ(infobar->cancel_button()->bounds().x(),
            infobar->ok_button()->bounds().right() +
                Metric(views::DISTANCE_RELATED_BUTTON_HORIZONTAL));
  EXPECT_EQ(infobar->checkbox()->bounds().x(),
            infobar->cancel_button()->bounds().right() + 20);
  const views::View* close = infobar->close_button();
  EXPECT_EQ(close->bounds().right(),
            800 - InfoBarView::GetCloseButtonSpacing().right());
  EXPECT_EQ(infobar->link()->bounds().right(),
            close->bounds().x() - InfoBarView::GetCloseButtonSpacing().left());
  // Each child is centred in the 40 pixel height on its own: one 20 high sits at y 10, and one 21
  // high at y 9 because the division rounds down.
  for (const auto& child : infobar->children()) {
    EXPECT_EQ(child->bounds().y(), (40 - child->height()) / 2)
        << child->GetClassName();
  }
}

TEST_F(PelvaConfirmInfoBarViewTest, NoLinkKeepsAnEmptyLinkAndNoLinkSpacing) {
  auto without = Make({});
  auto with = Make({.link = u"more"});
  ASSERT_TRUE(without->link());
  EXPECT_TRUE(without->link()->GetText().empty());
  // The widths differ by exactly one label gap. The link's text width is not part of the
  // difference, and an empty link does not cost a gap either.
  EXPECT_EQ(with->GetPreferredSize().width() -
                without->GetPreferredSize().width(),
            Metric(views::DISTANCE_RELATED_LABEL_HORIZONTAL));
}

TEST_F(PelvaConfirmInfoBarViewTest, ThemeColoursAndDarkness) {
  for (const SkColor background : {SkColor{0xFF7E7E7E}, SkColor{0xFF7F7F7F}}) {
    auto infobar = Make({});
    // Declared after the infobar and therefore destroyed before it, which is why the loop body
    // ends by clearing the infobar's provider.
    ui::ColorProvider provider;
    provider.AddMixer().Set(kColorInfoBarBackground, background);
    infobar->SetColorProvider(&provider);
    // Setting the provider is followed by an explicit theme change, as the colours and the
    // delegate's dark mode are checked right after it.
    infobar->PropagateThemeChanged();
    ASSERT_TRUE(infobar->background());
    EXPECT_EQ(infobar->background()->color_id(), kColorInfoBarBackground);
    EXPECT_EQ(infobar->label()->GetBackgroundColor(), background);
    EXPECT_EQ(infobar->label()->GetEnabledColorId(), kColorInfoBarForeground);
    // With automatic readability on, the label could adjust its text colour against the background
    // instead of keeping the theme's foreground.
    EXPECT_FALSE(infobar->label()->GetAutoColorReadabilityEnabled());
    EXPECT_EQ(infobar->link()->GetBackgroundColor(), background);
    EXPECT_EQ(infobar->GetDelegate()->dark_mode(),
              background == SkColor{0xFF7E7E7E});
    infobar->SetColorProvider(nullptr);
  }
}

TEST_F(PelvaConfirmInfoBarViewTest, ShowAlertsAndHideGivesFocusBack) {
  std::unique_ptr<views::Widget> widget = CreateTestWidget();
  widget->Show();
  auto* root = widget->SetContentsView(std::make_unique<views::View>());
  auto* page = root->AddChildView(std::make_unique<views::View>());
  auto* container = root->AddChildView(
      std::make_unique<PelvaInfoBarContainerView>(nullptr));
  views::FocusManager* focus = widget->GetFocusManager();
  // The page must hold the focus before the infobar is shown, since that is the view the focus has
  // to return to.
  focus->SetFocusedView(page);

  infobars::InfoBarManager manager;
  auto* infobar = static_cast<PelvaConfirmInfoBar*>(manager.AddInfoBar(Make({})));
  container->AddInfoBar(infobar, true);
  // Expected at once although the show was asked to animate, so the test does not wait for an
  // animation.
  EXPECT_EQ(infobar->computed_height(), infobar->target_height());
  EXPECT_EQ(infobar->accessibility_events_for_testing(),
            std::vector<ax::mojom::Event>{ax::mojom::Event::kAlert});
  // Moves the focus into the infobar, so that there is something to give back when it goes.
  focus->SetFocusedView(infobar->ok_button());

  // Goes through the manager, after which neither the focus nor the container may still refer to
  // the infobar. The pointer is not used again.
  manager.RemoveInfoBar(infobar);
  EXPECT_EQ(focus->GetFocusedView(), page);
  EXPECT_TRUE(container->GetInfoBars().empty());
}

TEST_F(PelvaConfirmInfoBarViewTest, HideWithoutAnimationKeepsTheFocus) {
  std::unique_ptr<views::Widget> widget = CreateTestWidget();
  widget->Show();
  auto* root = widget->SetContentsView(std::make_unique<views::View>());
  auto* page = root->AddChildView(std::make_unique<views::View>());
  auto* container = root->AddChildView(
      std::make_unique<PelvaInfoBarContainerView>(nullptr));
  views::FocusManager* focus = widget->GetFocusManager();
  focus->SetFocusedView(page);
  infobars::InfoBarManager manager;
  auto* infobar = static_cast<PelvaConfirmInfoBar*>(manager.AddInfoBar(Make({})));
  container->AddInfoBar(infobar, false);
  focus->SetFocusedView(infobar->ok_button());

  // Calls Hide directly, so the manager still holds the infobar and its button can be compared on
  // the next line. Unlike the removal in the test above, the focus is expected to stay put.
  infobar->Hide(/*animate=*/false);
  EXPECT_EQ(focus->GetFocusedView(), infobar->ok_button());
  // Drops the focus while the button still exists, so the focus manager does not carry it into the
  // teardown.
  focus->SetFocusedView(nullptr);
}

TEST_F(PelvaConfirmInfoBarViewTest, VariantPutsTheLinkBehindTheMessage) {
  // The variant accepts OK alone, so the default pair of buttons has to be overridden here.
  PelvaConfirmInfoBarVariant infobar(std::make_unique<TestDelegate>(
      TestDelegate::Answers{.buttons =
                                infobars::ConfirmInfoBarDelegate::BUTTON_OK,
                            .link = u"more",
                            .checkbox = false},
      &log_));
  infobar.SetBoundsRect(gfx::Rect(0, 0, 800, 40));
  EXPECT_EQ(infobar.link()->bounds().x(),
            infobar.label()->bounds().right() +
                Metric(views::DISTANCE_RELATED_LABEL_HORIZONTAL));
  // OK ends where the link ends in the plain infobar's row: at the close button's left edge less
  // its left spacing.
  EXPECT_EQ(infobar.ok_button()->bounds().right(),
            infobar.close_button()->bounds().x() -
                InfoBarView::GetCloseButtonSpacing().left());
  EXPECT_EQ(infobar.ok_button()->bounds().y(),
            (40 - infobar.ok_button()->height()) / 2);
}

TEST_F(PelvaConfirmInfoBarViewTest, VariantWithCancelDies) {
  // The default answers include Cancel, which trips the check. The statement runs in a child
  // process, and the pattern matches part of the message printed there.
  EXPECT_DEATH(PelvaConfirmInfoBarVariant(std::make_unique<TestDelegate>(
                   TestDelegate::Answers{}, &log_)),
               "no Cancel");
}

}  // namespace
