/*
 * Shows the closing question over test windows and checks its view tree, its styled text and the
 * outcome of each way to close it. The fixture opens a window with a given number of tabs, shows
 * the dialog through the static Show and gathers the answers in a vector that a test compares
 * whole. Settings are read back from the regular profile's preferences, whichever window the
 * dialog belongs to. Closing through a button or the widget drives the callback, so a test reads
 * the answers only after that step.
 */
#include "browser/ui/views/window_closing_confirm_dialog_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/gfx/font.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/styled_label.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/widget/widget.h"

namespace {

using Reason = views::Widget::ClosedReason;
using Weight = gfx::Font::Weight;

class WindowClosingConfirmDialogViewTest : public BrowserWindowTestBase {
 protected:
  Browser* WindowWithTabs(int tabs, Profile* profile = nullptr) {
    Browser* browser = AddWindow(Browser::TYPE_NORMAL, profile);
    for (int i = 0; i < tabs; ++i) {
      AddTab(browser, "https://a.example/");
    }
    return browser;
  }

  // The dialog over `browser`, its answers going to answers_.
  WindowClosingConfirmDialogView* ShowDialog(Browser* browser) {
    // The callback holds a bare pointer to answers_, so that vector must still exist whenever a
    // dialog answers. A vector rather than a bool lets a missing or repeated answer show up as a
    // wrong length.
    views::Widget* widget = WindowClosingConfirmDialogView::Show(
        browser, base::BindOnce(
                     [](std::vector<bool>* answers, bool close) {
                       answers->push_back(close);
                     },
                     &answers_));
    // The cast is unchecked; the class name compared in the first test is what backs it.
    return static_cast<WindowClosingConfirmDialogView*>(
        widget->GetContentsView());
  }

  // Reads profile_ and not the window's own profile, which is what gives the private window test
  // its meaning.
  bool AsksNextTime() {
    return profile_->GetPrefs()->GetBoolean(kEnableWindowClosingConfirm);
  }

  ScopedShippedStrings strings_;
  std::vector<bool> answers_;
};

TEST_F(WindowClosingConfirmDialogViewTest, IsBuiltAsAWindowModalQuestion) {
  WindowClosingConfirmDialogView* dialog = ShowDialog(WindowWithTabs(3));
  EXPECT_EQ(dialog->GetClassName(), "WindowClosingConfirmDialogView");
  EXPECT_EQ(dialog->GetClassMetaData()->parent,
            views::DialogDelegateView::MetaData());
  EXPECT_STREQ(dialog->GetClassMetaData()->file,
               "pelva/browser/ui/views/window_closing_confirm_dialog_view");
  EXPECT_EQ(dialog->GetWidget()->GetName(), "ConstrainedWindowWidget");
  EXPECT_EQ(dialog->GetModalType(), ui::mojom::ModalType::kWindow);
  EXPECT_FALSE(dialog->ShouldShowWindowTitle());
  EXPECT_FALSE(dialog->ShouldShowCloseButton());
  EXPECT_EQ(dialog->GetDialogButtonLabel(ui::mojom::DialogButton::kOk),
            u"Close Window");
  EXPECT_EQ(dialog->GetDialogButtonLabel(ui::mojom::DialogButton::kCancel),
            u"Cancel");

  // Another unchecked cast: if the dialog changes its layout manager, this line must change with
  // it.
  const auto* layout =
      static_cast<const views::BoxLayout*>(dialog->GetLayoutManager());
  EXPECT_EQ(layout->orientation(), views::BoxLayout::Orientation::kVertical);
  EXPECT_EQ(layout->inside_border_insets(), gfx::Insets::TLBR(32, 24, 26, 24));
  EXPECT_EQ(layout->between_child_spacing(), 16);
  EXPECT_EQ(layout->cross_axis_alignment(),
            views::BoxLayout::CrossAxisAlignment::kStretch);

  // An assertion, because the code below indexes children 0 to 2 and would read past the end of a
  // shorter list.
  ASSERT_EQ(dialog->children().size(), 3u);
  const auto* header =
      static_cast<const views::Label*>(dialog->children()[0].get());
  ASSERT_TRUE(header->IsA(views::Label::MetaData()));
  EXPECT_EQ(header->GetText(), u"Close this window?");
  // Sizes and widths are written as literals instead of the class's constants, so changing
  // kHeaderFontSize alone makes this fail.
  EXPECT_EQ(header->font_list().GetFontSize(), 15);
  EXPECT_EQ(header->font_list().GetFontWeight(), Weight::SEMIBOLD);
  EXPECT_EQ(header->GetHorizontalAlignment(),
            views::HorizontalAlignment::kLeft);

  const auto* body =
      static_cast<const views::StyledLabel*>(dialog->children()[1].get());
  ASSERT_TRUE(body->IsA(views::StyledLabel::MetaData()));
  EXPECT_EQ(body->fixed_width(), 389);
  EXPECT_EQ(body->GetHorizontalAlignment(), views::HorizontalAlignment::kLeft);

  const views::View* box = dialog->children()[2].get();
  ASSERT_TRUE(box->IsA(pelva::DontAskAgainCheckbox::MetaData()));
  // The accessor must hand out the very view that sits third in the tree, since the other tests
  // press the box through it.
  EXPECT_EQ(box, dialog->dont_ask_again_checkbox());
  EXPECT_EQ(pelva::DontAskAgainCheckbox::MetaData()->parent,
            views::Checkbox::MetaData());
  EXPECT_STREQ(pelva::DontAskAgainCheckbox::MetaData()->file,
               "pelva/browser/ui/views/window_closing_confirm_dialog_view");
  EXPECT_EQ(dialog->dont_ask_again_checkbox()->GetText(), u"Don't ask again");
  EXPECT_FALSE(dialog->dont_ask_again_checkbox()->GetChecked());
  EXPECT_EQ(dialog->dont_ask_again_checkbox()->font_list().GetFontSize(), 14);
  EXPECT_EQ(dialog->dont_ask_again_checkbox()->font_list().GetFontWeight(),
            Weight::NORMAL);
}

// The count and the words after it are semibold, over the text's own digits
// however many tabs there are.
TEST_F(WindowClosingConfirmDialogViewTest, BodyNamesTheTabCountInSemibold) {
  // 1000 is there because a formatted number could gain a separator, as in "1,000", which would
  // change the text and shift the offsets.
  const struct {
    int tabs;
    std::u16string text;
    std::u16string semibold;
  } kCases[] = {
      {3, u"You are about to close 3 tabs in this window.", u"3 tabs"},
      {1000, u"You are about to close 1000 tabs in this window.",
       u"1000 tabs"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.tabs << " tabs");
    WindowClosingConfirmDialogView* dialog =
        ShowDialog(WindowWithTabs(c.tabs));
    const auto* body =
        static_cast<const views::StyledLabel*>(dialog->children()[1].get());
    ASSERT_EQ(body->GetText(), c.text);
    // For 3 tabs the semibold part starts at 23 and ends at 29 in a text of 45 characters; for
    // 1000 tabs it runs from 23 to 32 of 48.
    const size_t start = c.text.find(c.semibold);
    const size_t end = start + c.semibold.size();
    // Listed in the order style_ranges() must return them, not in reading order: for 3 tabs 23-29,
    // then 29-45, then 0-23. Together they cover the whole text, so no part is left in a default
    // font.
    const struct {
      size_t start, end;
      Weight weight;
    } kRanges[] = {{start, end, Weight::SEMIBOLD},
                   {end, c.text.size(), Weight::NORMAL},
                   {0, start, Weight::NORMAL}};
    ASSERT_EQ(body->style_ranges().size(), std::size(kRanges));
    for (size_t i = 0; i < std::size(kRanges); ++i) {
      const auto& range = body->style_ranges()[i];
      EXPECT_EQ(range.range, (gfx::Range{kRanges[i].start, kRanges[i].end}))
          << i;
      ASSERT_TRUE(range.style.custom_font.has_value()) << i;
      EXPECT_EQ(range.style.custom_font->GetFontSize(), 14) << i;
      EXPECT_EQ(range.style.custom_font->GetFontWeight(), kRanges[i].weight)
          << i;
    }
    // Closes at once, so that the next case does not start with this dialog still open. The answer
    // this produces is not looked at here.
    dialog->GetWidget()->CloseNow();
  }
}

TEST_F(WindowClosingConfirmDialogViewTest, AnswersOnceAndWritesTheBox) {
  enum class End { kAccept, kCancel, kEscape, kParentGone };
  const struct {
    End end;
    bool checked;
    bool answer;
  } kCases[] = {
      {End::kAccept, false, true},    {End::kAccept, true, true},
      {End::kCancel, false, false},   {End::kCancel, true, false},
      {End::kEscape, false, false},   {End::kParentGone, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "end " << static_cast<int>(c.end)
                                    << " checked " << c.checked);
    answers_.clear();
    profile_->GetPrefs()->SetBoolean(kEnableWindowClosingConfirm, !c.checked);
    WindowClosingConfirmDialogView* dialog = ShowDialog(WindowWithTabs(2));
    // The box starts unticked, so a single press ticks it.
    if (c.checked) {
      dialog->dont_ask_again_checkbox()->PressForTesting();
    }
    views::Widget* widget = dialog->GetWidget();
    switch (c.end) {
      case End::kAccept:
        dialog->Accept();
        break;
      case End::kCancel:
        dialog->Cancel();
        break;
      case End::kEscape:
        // Escape reaches the dialog as a close reason and not through Cancel(), yet has to give
        // the same answer, false.
        widget->CloseWithReason(Reason::kEscKeyPressed);
        break;
      case End::kParentGone:
        // Stands for a close that nobody chose in the dialog; with neither Cancel nor Escape
        // involved the answer stays true.
        widget->CloseWithReason(Reason::kUnspecified);
        break;
    }
    // Checked before the message loop runs, so the answer has to arrive during the closing call
    // itself.
    EXPECT_EQ(answers_, std::vector<bool>{c.answer});
    EXPECT_EQ(AsksNextTime(), !c.checked);
    // Lets any closing work still queued finish; the same comparison afterwards shows that it
    // brought no second answer.
    task_environment_.RunUntilIdle();
    EXPECT_EQ(answers_, std::vector<bool>{c.answer});
  }
}

// A private window's answer is the regular profile's setting.
TEST_F(WindowClosingConfirmDialogViewTest, PrivateWindowWritesRegularProfile) {
  // Starts from true so that the false expected at the end can only come from this dialog's write.
  profile_->GetPrefs()->SetBoolean(kEnableWindowClosingConfirm, true);
  Profile* private_profile = profile_->GetPrimaryOTRProfile(true);
  WindowClosingConfirmDialogView* dialog =
      ShowDialog(WindowWithTabs(2, private_profile));
  dialog->dont_ask_again_checkbox()->PressForTesting();
  // Cancel keeps the window open but still stores the ticked box: the answer and the setting are
  // independent.
  dialog->Cancel();
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_FALSE(AsksNextTime());
}

}  // namespace
