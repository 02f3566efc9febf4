// The dialog that shows the text recognised in an image of a page: an OK
// button over a header, with the recognition's answer kept once it comes.
// ShowTextRecognitionDialog() opens it on a tab and runs the recognition on
// a worker that may block, since the system's recognition waits for the OS.
//
//   ShowTextRecognitionDialog(contents, image);
//   // ... later, on the UI thread, the dialog's result() holds the lines.
//
// Threading: the UI thread; the recognition runs on a thread-pool worker
// and answers through a weak pointer, so a dialog gone with its tab gets
// nothing.

#ifndef BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_VIEW_H_
#define BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_VIEW_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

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
}

class TextRecognitionDialogView : public views::DialogDelegateView {
  VIEWS_METADATA("TextRecognitionDialogView", views::DialogDelegateView)

 public:
  // (recognition available, lines), as the recogniser answers.
  using Result = std::pair<bool, std::vector<std::string>>;

  static constexpr base::TimeDelta kResultDelay = base::Milliseconds(400);
  static constexpr int kHeaderFontSize = 14;
  static constexpr int kHeaderBottomMargin = 10;

  // Keeps a copy of `image`. `flag` is kept for the result view, whose
  // choice it is.
  TextRecognitionDialogView(const SkBitmap& image, bool flag);
  ~TextRecognitionDialogView() override;

  // Recognises the text of the image on a thread-pool worker that may
  // block and keeps the answer; an image without width or height gets an
  // empty answer at once, without recognition.
  void StartExtractingText();

  const SkBitmap& image() const { return image_; }
  bool flag() const { return flag_; }
  // Empty until the recognition answers.
  const std::optional<Result>& result() const { return result_; }
  const views::Label* header_label() const { return header_label_; }
  const base::RetainingOneShotTimer& timer_for_testing() const {
    return timer_;
  }

 private:
  void OnGetTextFromImage(Result result);
  // The timer's task.
  void ShowStoredResult();

  const SkBitmap image_;
  const bool flag_;
  std::optional<Result> result_;
  base::RetainingOneShotTimer timer_;
  raw_ptr<views::Label> header_label_ = nullptr;
  base::WeakPtrFactory<TextRecognitionDialogView> weak_factory_{this};
};

// Opens the text-recognition dialog for `image` on `web_contents`, which
// owns it, and starts the recognition. REQUIRES: `web_contents`.
void ShowTextRecognitionDialog(content::WebContents* web_contents,
                               const SkBitmap& image);

#endif  // BROWSER_UI_VIEWS_TEXT_RECOGNITION_DIALOG_VIEW_H_
