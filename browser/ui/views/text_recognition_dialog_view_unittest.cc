#include "browser/ui/views/text_recognition_dialog_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "base/threading/scoped_blocking_call.h"
#include "browser/ui/views/text_recognition_dialog_resources.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constrained_window/constrained_window_views.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include "mac/vision/vision.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/views/controls/label.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/view_class_properties.h"

namespace {

using Orientation = views::BoxLayout::Orientation;

SkBitmap Bitmap(int width, int height) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(width, height);
  return bitmap;
}

Orientation OrientationOf(const views::View* view) {
  auto* layout = static_cast<views::BoxLayout*>(view->GetLayoutManager());
  EXPECT_NE(layout, nullptr);
  return layout ? layout->orientation() : Orientation::kHorizontal;
}

TEST(TextRecognitionDialogViewTest, Construction) {
  base::test::TaskEnvironment task_environment;
  const SkBitmap image = Bitmap(4, 3);
  TextRecognitionDialogView dialog(image, true);

  EXPECT_EQ(dialog.GetClassName(), "TextRecognitionDialogView");
  EXPECT_EQ(dialog.GetClassMetaData()->parent,
            views::DialogDelegateView::MetaData());
  EXPECT_EQ(dialog.image().width(), 4);
  EXPECT_EQ(dialog.image().height(), 3);
  EXPECT_TRUE(dialog.flag());
  EXPECT_FALSE(dialog.result());

  EXPECT_EQ(dialog.buttons(), static_cast<int>(ui::mojom::DialogButton::kOk));
  EXPECT_EQ(dialog.GetDialogButtonLabel(ui::mojom::DialogButton::kOk),
            l10n_util::GetStringUTF16(
                IDS_PELVA_TEXT_RECOGNITION_DIALOG_OK_BUTTON));

  EXPECT_FALSE(dialog.timer_for_testing().IsRunning());
  EXPECT_EQ(dialog.timer_for_testing().GetCurrentDelay(),
            base::Milliseconds(400));

  EXPECT_EQ(dialog.margins(), gfx::Insets::TLBR(24, 26, 0, 26));
  EXPECT_EQ(OrientationOf(&dialog), Orientation::kVertical);
  ASSERT_EQ(dialog.children().size(), 1u);
  const views::View* container = dialog.children()[0].get();
  EXPECT_EQ(OrientationOf(container), Orientation::kHorizontal);
  ASSERT_EQ(container->children().size(), 1u);

  const views::Label* header = dialog.header_label();
  ASSERT_EQ(header, container->children()[0].get());
  EXPECT_EQ(header->GetText(), u"");
  EXPECT_EQ(header->font_list().GetFontSize(), 14);
  EXPECT_EQ(header->font_list().GetFontWeight(), gfx::Font::Weight::SEMIBOLD);
  EXPECT_EQ(header->GetHorizontalAlignment(),
            views::HorizontalAlignment::kLeft);
  ASSERT_NE(header->GetProperty(views::kMarginsKey), nullptr);
  EXPECT_EQ(*header->GetProperty(views::kMarginsKey),
            gfx::Insets::TLBR(0, 0, 10, 0));
}

class ShowTextRecognitionDialogTest : public testing::Test {
 protected:
  ShowTextRecognitionDialogTest()
      : contents_(content::WebContentsTester::CreateTestWebContents(
            &profile_)) {}
  void TearDown() override {
    // Nothing the test posted may outlive it.
    task_environment_.RunUntilIdle();
    mac::SetVisionResultsForTesting({}, std::nullopt);
  }

  TextRecognitionDialogView* ShownDialog() {
    std::vector<views::DialogDelegateView*> dialogs =
        constrained_window::GetWebModalDialogsForTesting(contents_.get());
    EXPECT_EQ(dialogs.size(), 1u);
    return dialogs.empty()
               ? nullptr
               : static_cast<TextRecognitionDialogView*>(dialogs.front());
  }

  base::test::TaskEnvironment task_environment_;
  mac::test::ScopedOSVersion os_{"14.0.0"};
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
};

TEST_F(ShowTextRecognitionDialogTest, ZeroSizedImageGetsAnEmptyAnswerAtOnce) {
  const struct {
    int width;
    int height;
  } kCases[] = {{0, 0}, {0, 5}, {5, 0}};
  mac::SetVisionResultsForTesting({{{{"Hello"}}}}, std::nullopt);
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    contents_ = content::WebContentsTester::CreateTestWebContents(&profile_);
    mac::ClearRecordedCalls();
    const size_t marks = base::ScopedBlockingCall::CountForTesting();

    ShowTextRecognitionDialog(contents_.get(), Bitmap(c.width, c.height));
    TextRecognitionDialogView* dialog = ShownDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->result());
    EXPECT_FALSE(dialog->result()->first);
    EXPECT_TRUE(dialog->result()->second.empty());

    task_environment_.RunUntilIdle();
    EXPECT_EQ(base::ScopedBlockingCall::CountForTesting(), marks);
    EXPECT_TRUE(mac::RecordedCalls().empty());
  }
}

TEST_F(ShowTextRecognitionDialogTest, RecognitionRunsOnAMayBlockWorker) {
  mac::SetVisionResultsForTesting({{{{"Hello"}}}, {{{"World"}}}},
                                  std::nullopt);
  const size_t on_workers =
      base::ScopedBlockingCall::CountOnMayBlockWorkersForTesting();

  ShowTextRecognitionDialog(contents_.get(), Bitmap(4, 2));
  TextRecognitionDialogView* dialog = ShownDialog();
  ASSERT_TRUE(dialog);
  // The answer comes back later, on this thread.
  EXPECT_FALSE(dialog->result());

  task_environment_.RunUntilIdle();
  ASSERT_TRUE(dialog->result());
  EXPECT_TRUE(dialog->result()->first);
  EXPECT_EQ(dialog->result()->second,
            (std::vector<std::string>{"Hello", "World"}));
  EXPECT_EQ(base::ScopedBlockingCall::CountOnMayBlockWorkersForTesting(),
            on_workers + 1);
  EXPECT_STREQ(base::ScopedBlockingCall::LastMayBlockTaskPosterForTesting(),
               "StartExtractingText");
  EXPECT_EQ(mac::CountRecordedCalls("VNRecognizeTextRequest"), 1u);
}

TEST_F(ShowTextRecognitionDialogTest, AnswerAfterTheTabWentIsDropped) {
  mac::SetVisionResultsForTesting({{{{"Hello"}}}}, std::nullopt);
  ShowTextRecognitionDialog(contents_.get(), Bitmap(4, 2));
  contents_.reset();
  task_environment_.RunUntilIdle();
  EXPECT_EQ(mac::CountRecordedCalls("VNRecognizeTextRequest"), 1u);
}

}  // namespace
