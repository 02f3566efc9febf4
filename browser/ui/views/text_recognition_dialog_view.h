// The dialog that shows the text recognised in an image of a page. It says
// that text is being extracted, runs the recognition on a worker that may
// block (the system's recognition waits for the OS), and then shows the
// lines in a scrollable, selectable label and copies them to the clipboard,
// or says that no text was found. The "extracting" status stays up for at
// least kMinimumDisplayTime, so a quick answer does not flash past.
//
//   ShowTextRecognitionDialog(contents, image);  // opens, or reuses the
//                                                // tab's open one
//
// Threading: the UI thread; the recognition runs on a thread-pool worker
// and answers through a weak pointer, so a dialog gone with its tab, or
// restarted for another image, gets nothing from it.

#ifndef BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_VIEW_H_
#define BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_VIEW_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/views/window/dialog_delegate.h"

namespace content {
class WebContents;
}

namespace views {
class Label;
class ScrollView;
}  // namespace views

class TextRecognitionDialogView : public views::DialogDelegateView {
  VIEWS_METADATA("TextRecognitionDialogView", views::DialogDelegateView)

 public:
  // (recognition available, lines), as the recogniser answers.
  using Result = std::pair<bool, std::vector<std::string>>;
  using ResultObserver = base::OnceCallback<void(const Result&)>;

  static constexpr base::TimeDelta kMinimumDisplayTime =
      base::Milliseconds(400);
  static constexpr int kHeaderFontSize = 14;
  static constexpr int kHeaderBottomMargin = 10;
  // Above and below the result.
  static constexpr int kResultVerticalMargin = 5;
  static constexpr int kResultMaxHeight = 350;

  // Keeps a copy of `image`. `off_the_record`: the tab's browser context
  // is off the record, so the copied text carries the clipboard's marks.
  TextRecognitionDialogView(const SkBitmap& image, bool off_the_record);
  ~TextRecognitionDialogView() override;

  // Starts the extraction for the current image, dropping whatever an
  // earlier one was about to show. An image without width or height gets
  // the "no text" status at once, without recognition.
  void StartExtractingText();
  // The recognition's answer; shown at once unless the "extracting" status
  // has not been up for kMinimumDisplayTime, then kept until it has.
  void OnGetTextFromImage(Result result);

  // Keeps a copy; StartExtractingText() reads it.
  void set_image(const SkBitmap& image) { image_ = image; }
  const SkBitmap& image() const { return image_; }
  bool off_the_record() const { return off_the_record_; }
  const views::Label* header_label() const { return header_label_; }
  // Null unless a result with text is shown.
  const views::ScrollView* result_view() const { return result_view_; }
  const base::RetainingOneShotTimer& timer_for_testing() const {
    return timer_;
  }
  // Run once, with the next result shown.
  void set_result_observer_for_testing(ResultObserver observer) {
    result_observer_ = std::move(observer);
  }

 private:
  // views::View:
  void AddedToWidget() override;

  // The minimum display timer's task.
  void ShowPendingResult();
  void ResizeWidget();

  SkBitmap image_;
  const bool off_the_record_;
  raw_ptr<views::Label> header_label_ = nullptr;
  raw_ptr<views::ScrollView> result_view_ = nullptr;
  // An answer that came while the timer ran.
  std::optional<Result> pending_result_;
  base::RetainingOneShotTimer timer_;
  ResultObserver result_observer_;
  base::WeakPtrFactory<TextRecognitionDialogView> weak_factory_{this};
};

// Opens the text-recognition dialog for `image` on `web_contents`, or, when
// the tab has one open, gives it `image` and restarts its extraction.
// REQUIRES: `web_contents`.
void ShowTextRecognitionDialog(content::WebContents* web_contents,
                               const SkBitmap& image);

#endif  // BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_VIEW_H_
