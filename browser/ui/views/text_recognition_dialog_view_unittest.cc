/*
 * Checks the dialog first on its own and then through ShowTextRecognitionDialog() on a test tab,
 * with canned recognition results, mock time and a clipboard made anew for each test. The thread
 * pool is queued, so the ways of letting work run differ: AdvanceClock() moves the clock without
 * running anything, base::RunLoop().RunUntilIdle() runs due UI-thread tasks such as the display
 * timer, and the task environment's RunUntilIdle() and FastForwardBy() also run the recognition.
 * The tests combine them to choose whether the answer or the end of the timer comes first.
 */
#include "browser/ui/views/text_recognition_dialog_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/run_loop.h"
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
#include "ui/base/clipboard/clipboard.h"
#include "ui/base/clipboard/scoped_clipboard_writer.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/test/scoped_test_strings.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/scroll_view.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"

namespace {

using Orientation = views::BoxLayout::Orientation;

// The pixels are allocated but not filled in; the tests depend on the size alone, as the
// recognised text is canned.
SkBitmap Bitmap(int width, int height) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(width, height);
  return bitmap;
}

// The cast is unchecked, so this is for views known to have a BoxLayout. A missing layout fails
// the test and falls back to a value instead of dereferencing null.
Orientation OrientationOf(const views::View* view) {
  auto* layout = static_cast<views::BoxLayout*>(view->GetLayoutManager());
  EXPECT_NE(layout, nullptr);
  return layout ? layout->orientation() : Orientation::kHorizontal;
}

// The dialog is built without a widget, so AddedToWidget() does not run and the state seen is what
// the constructor alone leaves. The task environment is there for the dialog's timer.
TEST(TextRecognitionDialogViewTest, Construction) {
  base::test::TaskEnvironment task_environment;
  const SkBitmap image = Bitmap(4, 3);
  TextRecognitionDialogView dialog(image, true);

  EXPECT_EQ(dialog.GetClassName(), "TextRecognitionDialogView");
  EXPECT_EQ(dialog.GetClassMetaData()->parent,
            views::DialogDelegateView::MetaData());
  EXPECT_EQ(dialog.image().width(), 4);
  EXPECT_EQ(dialog.image().height(), 3);
  EXPECT_TRUE(dialog.off_the_record());
  EXPECT_EQ(dialog.result_view(), nullptr);

  EXPECT_EQ(dialog.buttons(), static_cast<int>(ui::mojom::DialogButton::kOk));
  EXPECT_EQ(dialog.GetDialogButtonLabel(ui::mojom::DialogButton::kOk),
            l10n_util::GetStringUTF16(
                IDS_PELVA_TEXT_RECOGNITION_DIALOG_OK_BUTTON));

  // The delay is already set although the timer has not been started.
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
  // Some tests compare ClipboardWrites() with fixed counts such as 0 and 1, which need a clipboard
  // that earlier tests have not written to.
  void SetUp() override { ui::Clipboard::DestroyClipboardForCurrentThread(); }
  void TearDown() override {
    // Nothing the test posted may outlive it.
    task_environment_.FastForwardUntilNoTasksRemain();
    // The canned results outlive the fixture, so they are cleared for the next test, after the
    // queued recognitions have run.
    mac::SetVisionResultsForTesting({}, std::nullopt);
    ui::Clipboard::DestroyClipboardForCurrentThread();
  }

  // The cast relies on the text-recognition dialog being the sole web-modal dialog that these
  // tests open. More or fewer than one fails the expectation, and with none the caller gets null
  // and has to stop.
  TextRecognitionDialogView* ShownDialog() {
    std::vector<views::DialogDelegateView*> dialogs =
        constrained_window::GetWebModalDialogsForTesting(contents_.get());
    EXPECT_EQ(dialogs.size(), 1u);
    return dialogs.empty()
               ? nullptr
               : static_cast<TextRecognitionDialogView*>(dialogs.front());
  }

  static std::u16string Header(const TextRecognitionDialogView* dialog) {
    return dialog->header_label()->GetText();
  }
  static std::u16string ClipboardText() {
    std::u16string text;
    ui::Clipboard::GetForCurrentThread()->ReadText(
        ui::ClipboardBuffer::kCopyPaste, nullptr, &text);
    return text;
  }
  // The sequence number changes with each write, so tests can tell that nothing was copied even
  // where the text would look the same.
  static uint64_t ClipboardWrites() {
    return ui::Clipboard::GetForCurrentThread()->GetSequenceNumber(
        ui::ClipboardBuffer::kCopyPaste);
  }

  // Recognition waits in the pool until the test lets it run, so a test
  // decides when the answer comes.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME,
      base::test::TaskEnvironment::ThreadPoolExecutionMode::QUEUED};
  ui::ScopedTestStrings strings_{
      {{IDS_PELVA_TEXT_RECOGNITION_DIALOG_HEADER_IN_PROGRESS, "extracting"},
       {IDS_PELVA_TEXT_RECOGNITION_DIALOG_HEADER_COMPLETE, "found"},
       {IDS_PELVA_TEXT_RECOGNITION_DIALOG_HEADER_FAILED, "none"}}};
  mac::test::ScopedOSVersion os_{"14.0.0"};
  // Declared before contents_, which is created from it and has to be destroyed first.
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
};

// Either dimension being zero is enough to skip the recognition, so each is tried alone as well as
// both together.
TEST_F(ShowTextRecognitionDialogTest, ZeroSizedImageSaysNoTextAtOnce) {
  const struct {
    int width;
    int height;
  } kCases[] = {{0, 0}, {0, 10}, {10, 0}};
  // Text is on offer, so a recognition that ran by mistake would give "found" instead of "none".
  mac::SetVisionResultsForTesting({{{{"Hello"}}}}, std::nullopt);
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // A new tab for each case opens a new dialog; the same tab would reuse the one from the case
    // before.
    contents_ = content::WebContentsTester::CreateTestWebContents(&profile_);
    mac::ClearRecordedCalls();
    const size_t marks = base::ScopedBlockingCall::CountForTesting();

    ShowTextRecognitionDialog(contents_.get(), Bitmap(c.width, c.height));
    TextRecognitionDialogView* dialog = ShownDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Header(dialog), u"none");
    EXPECT_FALSE(dialog->timer_for_testing().IsRunning());
    EXPECT_EQ(dialog->result_view(), nullptr);

    // Runs whatever might have been posted, so the unchanged counts below show that no recognition
    // was queued, not merely that it had yet to run.
    task_environment_.RunUntilIdle();
    EXPECT_EQ(base::ScopedBlockingCall::CountForTesting(), marks);
    EXPECT_TRUE(mac::RecordedCalls().empty());
    EXPECT_EQ(ClipboardWrites(), 0u);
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
  std::optional<TextRecognitionDialogView::Result> shown;
  // The observer can be set after the dialog is shown because the queued recognition has not run
  // yet, so no result can have been missed.
  dialog->set_result_observer_for_testing(base::BindOnce(
      [](std::optional<TextRecognitionDialogView::Result>* out,
         const TextRecognitionDialogView::Result& result) { *out = result; },
      &shown));

  // Long enough for both the recognition and the timer: the answer is either parked until the
  // timer ends or shown on arrival.
  task_environment_.FastForwardBy(TextRecognitionDialogView::kMinimumDisplayTime);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->first);
  EXPECT_EQ(shown->second, (std::vector<std::string>{"Hello", "World"}));
  EXPECT_EQ(base::ScopedBlockingCall::CountOnMayBlockWorkersForTesting(),
            on_workers + 1);
  // The poster's name comes from the FROM_HERE location of the task, which ties the blocking work
  // to the dialog's own post.
  EXPECT_STREQ(base::ScopedBlockingCall::LastMayBlockTaskPosterForTesting(),
               "StartExtractingText");
  // Both lines come out of a single request.
  EXPECT_EQ(mac::CountRecordedCalls("VNRecognizeTextRequest"), 1u);
}

// Walks up to the limit: the answer arrives at 100 ms, the status still stands at 100 + 299 = 399
// ms, and one more millisecond makes 400 and shows the result.
TEST_F(ShowTextRecognitionDialogTest, EarlyAnswerWaitsForTheMinimumDisplayTime) {
  mac::SetVisionResultsForTesting({{{{"a"}}}, {{{"b"}}}}, std::nullopt);
  ShowTextRecognitionDialog(contents_.get(), Bitmap(4, 2));
  TextRecognitionDialogView* dialog = ShownDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Header(dialog), u"extracting");

  // Moving the clock first makes the answer arrive part-way through the display time, with the
  // timer still running.
  task_environment_.AdvanceClock(base::Milliseconds(100));
  task_environment_.RunUntilIdle();  // The answer arrives.
  task_environment_.FastForwardBy(base::Milliseconds(299));
  EXPECT_EQ(Header(dialog), u"extracting");
  EXPECT_EQ(dialog->result_view(), nullptr);
  // The copy waits together with the display, so an answer that is parked has not touched the
  // clipboard.
  EXPECT_EQ(ClipboardWrites(), 0u);

  task_environment_.FastForwardBy(base::Milliseconds(1));
  EXPECT_EQ(Header(dialog), u"found");
  EXPECT_EQ(ClipboardText(), u"a\nb");
  ASSERT_NE(dialog->result_view(), nullptr);
  EXPECT_EQ(dialog->result_view()->parent(), dialog);
  EXPECT_EQ(dialog->result_view()->GetMinHeight(), 0);
  EXPECT_EQ(dialog->result_view()->GetMaxHeight(), 350);
  ASSERT_NE(dialog->result_view()->GetProperty(views::kMarginsKey), nullptr);
  EXPECT_EQ(*dialog->result_view()->GetProperty(views::kMarginsKey),
            gfx::Insets::TLBR(5, 0, 5, 0));
  const auto* label =
      static_cast<const views::Label*>(dialog->result_view()->contents());
  ASSERT_TRUE(label && label->IsA(views::Label::MetaData()));
  EXPECT_EQ(label->GetText(), u"a\nb");
  EXPECT_TRUE(label->GetSelectable());
  EXPECT_TRUE(label->GetMultiLine());
  EXPECT_EQ(label->GetHorizontalAlignment(),
            views::HorizontalAlignment::kLeft);
  // The widget has to be resized after the result is added, or it would keep the size of the
  // "extracting" status.
  EXPECT_EQ(dialog->GetWidget()->GetWindowBoundsInScreen().size(),
            dialog->GetPreferredSize());
}

TEST_F(ShowTextRecognitionDialogTest, LateAnswerIsShownAtOnce) {
  mac::SetVisionResultsForTesting({{{{"late"}}}}, std::nullopt);
  ShowTextRecognitionDialog(contents_.get(), Bitmap(4, 2));
  TextRecognitionDialogView* dialog = ShownDialog();
  ASSERT_TRUE(dialog);

  // The timer ends with nothing to show; the recognition has not run.
  task_environment_.AdvanceClock(base::Milliseconds(600));
  // Runs the UI thread's due timer but leaves the pool's queue alone, so ShowPendingResult() finds
  // nothing parked.
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(dialog->timer_for_testing().IsRunning());
  EXPECT_EQ(Header(dialog), u"extracting");

  // Now the recognition runs; with the timer stopped, its reply is shown without a further wait.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Header(dialog), u"found");
  EXPECT_EQ(ClipboardText(), u"late");
}

TEST_F(ShowTextRecognitionDialogTest, NoLinesSaysNoTextAndLeavesTheClipboard) {
  mac::SetVisionResultsForTesting({}, std::nullopt);
  // The temporary writer is destroyed at the end of the statement, which commits the text and
  // accounts for the one write expected below.
  ui::ScopedClipboardWriter(ui::ClipboardBuffer::kCopyPaste).WriteText(u"kept");
  ShowTextRecognitionDialog(contents_.get(), Bitmap(4, 2));
  TextRecognitionDialogView* dialog = ShownDialog();
  ASSERT_TRUE(dialog);

  task_environment_.FastForwardBy(TextRecognitionDialogView::kMinimumDisplayTime);
  EXPECT_EQ(Header(dialog), u"none");
  EXPECT_EQ(dialog->result_view(), nullptr);
  EXPECT_EQ(ClipboardText(), u"kept");
  EXPECT_EQ(ClipboardWrites(), 1u);
}

// The same image and answer are used in a regular and an off-the-record profile, so the
// clipboard's mark is the difference under test.
TEST_F(ShowTextRecognitionDialogTest, CopiesFromAPrivateTabCarryTheMarks) {
  mac::SetVisionResultsForTesting({{{{"a"}}}}, std::nullopt);
  for (const bool off_the_record : {false, true}) {
    SCOPED_TRACE(off_the_record);
    Profile* profile = off_the_record
                           ? profile_.GetPrimaryOTRProfile(true)
                           : static_cast<Profile*>(&profile_);
    // The dialog takes its off-the-record state from the tab's browser context, hence a new tab on
    // the other profile for each pass.
    contents_ = content::WebContentsTester::CreateTestWebContents(profile);
    ShowTextRecognitionDialog(contents_.get(), Bitmap(4, 2));
    TextRecognitionDialogView* dialog = ShownDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->off_the_record(), off_the_record);

    task_environment_.FastForwardBy(
        TextRecognitionDialogView::kMinimumDisplayTime);
    EXPECT_EQ(ClipboardText(), u"a");
    EXPECT_EQ(ui::Clipboard::GetForCurrentThread()->IsMarkedOffTheRecord(
                  ui::ClipboardBuffer::kCopyPaste),
              off_the_record);
  }
}

// Covers both restarts: one after a result was shown, and one while an earlier recognition is
// still queued.
TEST_F(ShowTextRecognitionDialogTest, AnotherImageRestartsTheOpenDialog) {
  mac::SetVisionResultsForTesting({{{{"a"}}}}, std::nullopt);
  ShowTextRecognitionDialog(contents_.get(), Bitmap(4, 2));
  TextRecognitionDialogView* dialog = ShownDialog();
  ASSERT_TRUE(dialog);
  task_environment_.FastForwardBy(TextRecognitionDialogView::kMinimumDisplayTime);
  ASSERT_NE(dialog->result_view(), nullptr);
  // Taken after the first image's copy, so the later count shows what the two restarts add.
  const uint64_t writes = ClipboardWrites();

  ShowTextRecognitionDialog(contents_.get(), Bitmap(6, 3));
  // The same view is reused, and its old result is gone before the new answer comes.
  EXPECT_EQ(ShownDialog(), dialog);
  EXPECT_EQ(dialog->image().width(), 6);
  EXPECT_EQ(Header(dialog), u"extracting");
  EXPECT_EQ(dialog->result_view(), nullptr);
  EXPECT_TRUE(dialog->timer_for_testing().IsRunning());

  // Restarted again before the second image's answer: only the third
  // image's answer may reach the dialog, even after the timer ended.
  ShowTextRecognitionDialog(contents_.get(), Bitmap(8, 4));
  EXPECT_EQ(ShownDialog(), dialog);
  // Ending the timer before either answer matters: a stale answer would then be shown and copied
  // at once, whereas with the timer running it would merely be parked and overwritten by the next.
  task_environment_.AdvanceClock(TextRecognitionDialogView::kMinimumDisplayTime);
  base::RunLoop().RunUntilIdle();
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Header(dialog), u"found");
  // One more write, not two, shows that the second image's reply was dropped.
  EXPECT_EQ(ClipboardWrites(), writes + 1);
  // All three recognitions ran, since a restart drops the reply and not the task.
  EXPECT_EQ(mac::CountRecordedCalls("VNRecognizeTextRequest"), 3u);
}

// An empty image brings the dialog to its final status at once, so the test needs no clock.
TEST_F(ShowTextRecognitionDialogTest, AClosedDialogIsForgotten) {
  ShowTextRecognitionDialog(contents_.get(), Bitmap(0, 0));
  TextRecognitionDialogView* first = ShownDialog();
  ASSERT_TRUE(first);
  // Closes synchronously, so the tracker has been told by the next line and `first` must not be
  // used after it.
  first->GetWidget()->CloseNow();
  EXPECT_TRUE(
      constrained_window::GetWebModalDialogsForTesting(contents_.get())
          .empty());

  // With the old widget still remembered, this would take the reuse path into a destroyed dialog.
  ShowTextRecognitionDialog(contents_.get(), Bitmap(0, 0));
  TextRecognitionDialogView* second = ShownDialog();
  ASSERT_TRUE(second);
  EXPECT_EQ(Header(second), u"none");
}

TEST_F(ShowTextRecognitionDialogTest, AnswerAfterTheTabWentIsDropped) {
  mac::SetVisionResultsForTesting({{{{"Hello"}}}}, std::nullopt);
  ShowTextRecognitionDialog(contents_.get(), Bitmap(4, 2));
  // Takes the dialog along while its recognition is still queued.
  contents_.reset();
  task_environment_.FastForwardBy(TextRecognitionDialogView::kMinimumDisplayTime);
  // The worker's task still runs after the tab is gone; the missing clipboard write shows that its
  // reply went nowhere.
  EXPECT_EQ(mac::CountRecordedCalls("VNRecognizeTextRequest"), 1u);
  EXPECT_EQ(ClipboardWrites(), 0u);
}

}  // namespace
