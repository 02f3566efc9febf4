/*
 * Shows the dialog over a real parent widget and checks two things: how it is built, and that it
 * answers exactly once. Answers are collected in a vector, so a repeated answer shows up as an
 * extra element and a lost one as an empty vector. Each way of ending is checked both at once and
 * after the message loop has run.
 */
#include "browser/ui/views/obsolete_system_confirm_dialog_view.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "components/constrained_window/constrained_window_views.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/views/controls/label.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/widget/widget.h"

namespace {

using Reason = views::Widget::ClosedReason;

class ObsoleteSystemConfirmDialogViewTest : public views::ViewsTestBase {
 protected:
  // The dialog in a window over parent_, its answers going to answers_.
  ObsoleteSystemConfirmDialogView* ShowDialog() {
    auto dialog = std::make_unique<ObsoleteSystemConfirmDialogView>(
        base::BindOnce([](std::vector<bool>* answers,
                          bool accepted) { answers->push_back(accepted); },
                       &answers_));
    // Taken before the move hands the dialog over; use it only while the dialog's window exists.
    ObsoleteSystemConfirmDialogView* raw = dialog.get();
    constrained_window::CreateBrowserModalDialogViews(
        std::move(dialog), parent_->GetNativeWindow())
        ->Show();
    return raw;
  }

  // The texts as the browser ships them, kept until the windows are gone.
  ScopedShippedStrings strings_;
  // Before the parent, whose going closes the dialog, which answers.
  std::vector<bool> answers_;
  // Declared last and so destroyed first, while answers_ and the strings are still alive.
  std::unique_ptr<views::Widget> parent_ = CreateTestWidget();
};

TEST_F(ObsoleteSystemConfirmDialogViewTest, IsBuiltAsAWindowModalMessage) {
  ObsoleteSystemConfirmDialogView* dialog = ShowDialog();
  EXPECT_EQ(dialog->GetClassName(), "ObsoleteSystemConfirmDialogView");
  EXPECT_EQ(dialog->GetClassMetaData()->parent,
            views::DialogDelegateView::MetaData());
  EXPECT_STREQ(dialog->GetClassMetaData()->file,
               "pelva/browser/ui/views/obsolete_system_confirm_dialog_view");
  EXPECT_EQ(dialog->GetWidget()->GetName(), "ConstrainedWindowWidget");
  EXPECT_EQ(dialog->GetWidget()->parent(), parent_.get());

  EXPECT_EQ(dialog->GetModalType(), ui::mojom::ModalType::kWindow);
  EXPECT_FALSE(dialog->ShouldShowCloseButton());
  EXPECT_EQ(dialog->margins(), gfx::Insets::TLBR(20, 30, 20, 30));
  EXPECT_EQ(dialog->buttons(),
            static_cast<int>(ui::mojom::DialogButton::kOk) |
                static_cast<int>(ui::mojom::DialogButton::kCancel));
  EXPECT_EQ(dialog->GetDialogButtonLabel(ui::mojom::DialogButton::kOk), u"OK");
  EXPECT_EQ(dialog->GetDialogButtonLabel(ui::mojom::DialogButton::kCancel),
            u"Cancel");

  ASSERT_EQ(dialog->children().size(), 1u);
  const auto* message =
      static_cast<const views::Label*>(dialog->children()[0].get());
  ASSERT_TRUE(message->IsA(views::Label::MetaData()));
  // Compares the full shipped text, so a changed message or a wrong id fails here.
  EXPECT_EQ(message->GetText(),
            u"Tessal will soon stop supporting this version of macOS. Keep "
            u"using it without updates for now?");
  EXPECT_TRUE(message->GetMultiLine());
  EXPECT_EQ(message->GetMaximumWidth(), 330);
  EXPECT_EQ(message->font_list().GetFontSize(), 14);
  EXPECT_EQ(message->font_list().GetFontWeight(), gfx::Font::Weight::SEMIBOLD);
  EXPECT_EQ(message->GetHorizontalAlignment(),
            views::HorizontalAlignment::kLeft);

  // The one child fills the dialog.
  dialog->GetWidget()->SetBounds(gfx::Rect(0, 0, 390, 120));
  // The margins do not reduce the child's bounds: it gets the whole 390 x 120.
  EXPECT_EQ(message->bounds(), gfx::Rect(0, 0, 390, 120));
}

TEST_F(ObsoleteSystemConfirmDialogViewTest, AnswersOnceHoweverItEnds) {
  // Covers both buttons, two closes by reason, and the parent going away with the dialog still
  // open.
  enum class End { kAccept, kCancel, kEscape, kCloseButton, kParentClosed };
  const struct {
    End end;
    bool answer;
  } kCases[] = {
      {End::kAccept, true},        {End::kCancel, false},
      {End::kEscape, false},       {End::kCloseButton, false},
      {End::kParentClosed, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "end " << static_cast<int>(c.end));
    // The vector is shared by all the cases, so it must be emptied for the exact comparison to
    // hold.
    answers_.clear();
    ObsoleteSystemConfirmDialogView* dialog = ShowDialog();
    views::Widget* widget = dialog->GetWidget();
    switch (c.end) {
      case End::kAccept:
        dialog->Accept();
        break;
      case End::kCancel:
        dialog->Cancel();
        break;
      case End::kEscape:
        widget->CloseWithReason(Reason::kEscKeyPressed);
        break;
      case End::kCloseButton:
        widget->CloseWithReason(Reason::kCloseButtonClicked);
        break;
      case End::kParentClosed:
        // Closes the parent and its dialog at once, so `dialog` and `widget` must not be used
        // after this. A new parent is made for any later case and for the tear-down.
        parent_->CloseNow();
        parent_ = CreateTestWidget();
        break;
    }
    // Checked before the loop runs: the answer must come during the close and not with the
    // window's later destruction.
    EXPECT_EQ(answers_, std::vector<bool>{c.answer});
    // Left out for the closed parent, whose dialog no longer exists.
    if (c.end != End::kParentClosed) {
      // Asked again before the window's own closing runs.
      dialog->Accept();
      dialog->Cancel();
      widget->CloseWithReason(Reason::kEscKeyPressed);
    }
    // Lets the pending closing finish, to show that the window's end adds no second answer.
    task_environment()->RunUntilIdle();
    EXPECT_EQ(answers_, std::vector<bool>{c.answer});
  }
}

}  // namespace
