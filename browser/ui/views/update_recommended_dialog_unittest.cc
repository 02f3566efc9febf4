/*
 * Shows the update box on a null parent and presses its buttons, then counts two things: install
 * calls recorded by the fake updater and restarts attempted by the platform. The system's box must
 * cause only the first, the platform's own only the second.
 */
#include "browser/ui/views/update_recommended_dialog.h"

#include <gtest/gtest.h>

#include "browser/mac/test/sparkle_test_base.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "chrome/browser/lifetime/application_lifetime.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/views/controls/label.h"
#include "ui/views/widget/widget.h"

namespace {

// The name under which the fake updater records an install; Calls() counts by it.
constexpr char kInstall[] = "SUUpdateDriver.InstallWithToolAndRelaunch";

class UpdateRecommendedDialogTest : public SparkleTestBase {
 protected:
  void SetUp() override {
    SparkleTestBase::SetUp();
    // The count outlives a test, so each one starts from zero.
    chrome::ResetAttemptRestartCountForTesting();
  }
  void TearDown() override {
    // The closed dialogs go.
    task_environment_.RunUntilIdle();
    SparkleTestBase::TearDown();
  }

  // The dialog is its widget's contents view. The base type is enough, and it also fits the
  // platform's own box.
  static UpdateRecommendedMessageBox* DialogOf(views::Widget* widget) {
    return static_cast<UpdateRecommendedMessageBox*>(widget->GetContentsView());
  }

  ScopedShippedStrings strings_;
};

TEST_F(UpdateRecommendedDialogTest, IsThePlatformsMessageBox) {
  UpdateRecommendedMessageBox* dialog =
      DialogOf(ShowUpdateRecommendedDialog(nullptr));
  EXPECT_EQ(dialog->GetWidget()->GetName(), "ConstrainedWindowWidget");
  EXPECT_EQ(dialog->GetModalType(), ui::mojom::ModalType::kWindow);
  EXPECT_EQ(dialog->GetWindowTitle(), u"Update Tessal");
  EXPECT_EQ(dialog->GetDialogButtonLabel(ui::mojom::DialogButton::kOk),
            u"Relaunch");
  EXPECT_EQ(dialog->GetDialogButtonLabel(ui::mojom::DialogButton::kCancel),
            u"Not now");
  ASSERT_EQ(dialog->children().size(), 1u);
  const auto* message =
      static_cast<const views::Label*>(dialog->children()[0].get());
  EXPECT_EQ(message->GetText(),
            u"An update of Tessal is ready. Relaunch Tessal to finish it.");
  dialog->GetWidget()->CloseNow();
}

// Accepting relaunches through the glue when there is one, never by the
// platform's restart; cancelling does nothing.
TEST_F(UpdateRecommendedDialogTest, AcceptRelaunchesThroughTheGlue) {
  const struct {
    bool glue;
    bool accept;
    size_t installs;
  } kCases[] = {
      // Outside a bundle first: the bundle stays once made.
      {false, true, 0},
      {true, true, 1},
      {true, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "glue " << c.glue << " accept " << c.accept);
    // Makes the install count that of this case alone.
    mac::ClearRecordedCalls();
    // The second case makes the glue; the third skips this while the shared glue is still there.
    if (c.glue && !SparkleGlue::SharedSparkleGlue()) {
      SparkleGlue::ResetForTesting();
      ASSERT_TRUE(MakeGlue());
    }
    UpdateRecommendedMessageBox* dialog =
        DialogOf(ShowUpdateRecommendedDialog(nullptr));
    // Fetched before the button press, since the dialog is closing afterwards.
    views::Widget* widget = dialog->GetWidget();
    if (c.accept) {
      dialog->Accept();
    } else {
      dialog->Cancel();
    }
    // Read before the loop runs, as pending tasks delete the closed widget.
    EXPECT_TRUE(widget->IsClosed());
    EXPECT_EQ(Calls(kInstall), c.installs);
    EXPECT_EQ(chrome::GetAttemptRestartCountForTesting(), 0);
    task_environment_.RunUntilIdle();
  }
}

// The platform's own box restarts: what the system's replaces.
TEST_F(UpdateRecommendedDialogTest, PlatformBoxRestarts) {
  UpdateRecommendedMessageBox* dialog =
      DialogOf(UpdateRecommendedMessageBox::Show(nullptr));
  dialog->Accept();
  // Also proves that the counter works, so the zeros in the test above mean something.
  EXPECT_EQ(chrome::GetAttemptRestartCountForTesting(), 1);
  EXPECT_EQ(Calls(kInstall), 0u);
}

}  // namespace
