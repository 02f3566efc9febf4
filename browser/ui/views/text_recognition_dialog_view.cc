/*
 * Opens a tab's dialog, runs the recognition for its image and shows the outcome.
 * ShowTextRecognitionDialog() asks the tab's tracker for an open widget and either hands it the
 * new image or builds a dialog, whose AddedToWidget() then begins the work. StartExtractingText()
 * clears the previous run, starts the display timer and posts the recognition; the reply reaches
 * OnGetTextFromImage(), which parks it in pending_result_ while the timer runs. When the timer
 * ends, ShowPendingResult() passes the parked answer through the same method again. So the state
 * of timer_ decides between keeping and showing.
 */
#include "browser/ui/views/text_recognition_dialog_view.h"

#include <memory>
#include <string>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/scoped_observation.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/thread_pool.h"
#include "browser/ui/views/text_recognition_dialog_resources.h"
#include "components/constrained_window/constrained_window_views.h"
#include "components/text_recognition/browser/text_recognition.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_contents_user_data.h"
#include "ui/base/clipboard/scoped_clipboard_writer.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/mojom/dialog_button.mojom.h"
#include "ui/gfx/font.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/scroll_view.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"

namespace {

// The tab's open text-recognition dialog, so that asking again reuses it.
class TextRecognitionDialogTracker
    : public content::WebContentsUserData<TextRecognitionDialogTracker>,
      public views::WidgetObserver {
 public:
  ~TextRecognitionDialogTracker() override = default;

  // Null when the tab has no open dialog.
  views::Widget* dialog_widget() const { return dialog_widget_; }
  // Expects that no widget is being observed, since a ScopedObservation holds one source at a
  // time; OnWidgetDestroying() frees it for the next dialog.
  void SetDialogWidget(views::Widget* widget) {
    dialog_widget_ = widget;
    widget_observation_.Observe(widget);
  }

 private:
  friend class content::WebContentsUserData<TextRecognitionDialogTracker>;
  explicit TextRecognitionDialogTracker(content::WebContents* web_contents)
      : content::WebContentsUserData<TextRecognitionDialogTracker>(
            *web_contents) {}

  // views::WidgetObserver:
  void OnWidgetDestroying(views::Widget* widget) override {
    // Both are dropped before the widget is gone, so the next request finds null and opens a new
    // dialog instead of reaching for a destroyed one.
    widget_observation_.Reset();
    dialog_widget_ = nullptr;
  }

  views::Widget* dialog_widget_ = nullptr;
  base::ScopedObservation<views::Widget, views::WidgetObserver>
      widget_observation_{this};

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

WEB_CONTENTS_USER_DATA_KEY_IMPL(TextRecognitionDialogTracker);

}  // namespace

// The timer is set up here but not started; StartExtractingText() does that. Its task can hold an
// unretained `this` because timer_ is a member and its destruction cancels the task.
TextRecognitionDialogView::TextRecognitionDialogView(const SkBitmap& image,
                                                     bool off_the_record)
    : image_(image),
      off_the_record_(off_the_record),
      timer_(FROM_HERE,
             kMinimumDisplayTime,
             base::BindRepeating(&TextRecognitionDialogView::ShowPendingResult,
                                 base::Unretained(this))) {
  SetButtons(static_cast<int>(ui::mojom::DialogButton::kOk));
  SetButtonLabel(ui::mojom::DialogButton::kOk,
                 l10n_util::GetStringUTF16(
                     IDS_PELVA_TEXT_RECOGNITION_DIALOG_OK_BUTTON));

  SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kVertical));
  set_margins(gfx::Insets::TLBR(24, 26, 0, 26));

  auto* header_container = AddChildView(std::make_unique<views::View>());
  header_container->SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kHorizontal));
  header_label_ =
      header_container->AddChildView(std::make_unique<views::Label>());
  const gfx::FontList& base_font = views::Label::GetDefaultFontList();
  // DeriveWithSizeDelta() takes a difference, not a size: with a base size of 12, the delta is 14
  // - 12 = 2.
  header_label_->SetFontList(
      base_font.DeriveWithSizeDelta(kHeaderFontSize - base_font.GetFontSize())
          .DeriveWithWeight(gfx::Font::Weight::SEMIBOLD));
  header_label_->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);
  header_label_->SetProperty(views::kMarginsKey,
                             gfx::Insets::TLBR(0, 0, kHeaderBottomMargin, 0));
}

TextRecognitionDialogView::~TextRecognitionDialogView() = default;

void TextRecognitionDialogView::AddedToWidget() {
  StartExtractingText();
}

void TextRecognitionDialogView::StartExtractingText() {
  // A reused dialog must not show the earlier image's text: its reply may
  // still be on its way.
  weak_factory_.InvalidateWeakPtrs();
  // An answer parked for the earlier image would otherwise be shown when the restarted timer ends.
  pending_result_.reset();
  timer_.Reset();

  // The earlier image's text goes with it, even when this image has none.
  if (result_view_) {
    // The member is nulled first, as RemoveChildViewT() hands back ownership and the discarded
    // return value destroys the view at once.
    views::View* result_view = result_view_;
    result_view_ = nullptr;
    RemoveChildViewT(result_view);
  }

  if (image_.width() <= 0 || image_.height() <= 0) {
    // OnGetTextFromImage() would park the empty result while the timer runs, so stopping it first
    // makes the status appear within this call.
    timer_.Stop();
    OnGetTextFromImage(Result());
    return;
  }

  header_label_->SetText(l10n_util::GetStringUTF16(
      IDS_PELVA_TEXT_RECOGNITION_DIALOG_HEADER_IN_PROGRESS));
  ResizeWidget();
  // The task binds its own SkBitmap, so a later set_image() does not change what it works on.
  // Invalidating the weak pointers drops the reply but does not cancel a task already posted.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&text_recognition::GetTextFromImage, image_),
      base::BindOnce(&TextRecognitionDialogView::OnGetTextFromImage,
                     weak_factory_.GetWeakPtr()));
}

void TextRecognitionDialogView::OnGetTextFromImage(Result result) {
  if (timer_.IsRunning()) {
    pending_result_ = std::move(result);
    return;
  }

  // The lines alone choose the outcome; the availability flag in result.first is passed to the
  // observer but not read here.
  const std::vector<std::string>& lines = result.second;
  if (!lines.empty()) {
    header_label_->SetText(l10n_util::GetStringUTF16(
        IDS_PELVA_TEXT_RECOGNITION_DIALOG_HEADER_COMPLETE));
    const std::u16string text = base::UTF8ToUTF16(base::JoinString(lines, "\n"));
    {
      // The writer commits to the clipboard when it is destroyed, so the mark and the text go out
      // together at the end of this block.
      ui::ScopedClipboardWriter writer(ui::ClipboardBuffer::kCopyPaste);
      if (off_the_record_) {
        writer.MarkAsOffTheRecord();
      }
      writer.WriteText(text);
    }
    result_view_ = AddChildView(std::make_unique<views::ScrollView>());
    result_view_->SetProperty(
        views::kMarginsKey,
        gfx::Insets::TLBR(kResultVerticalMargin, 0, kResultVerticalMargin, 0));
    result_view_->ClipHeightTo(0, kResultMaxHeight);
    auto* label = result_view_->SetContents(std::make_unique<views::Label>(text));
    label->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);
    label->SetSelectable(true);
    label->SetMultiLine(true);
  } else {
    header_label_->SetText(l10n_util::GetStringUTF16(
        IDS_PELVA_TEXT_RECOGNITION_DIALOG_HEADER_FAILED));
  }
  ResizeWidget();

  // Moving the OnceCallback out empties the member, so a later result finds no observer.
  if (result_observer_) {
    std::move(result_observer_).Run(result);
  }
}

void TextRecognitionDialogView::ShowPendingResult() {
  // Empty when the recognition is slower than the timer; OnGetTextFromImage() then shows the
  // answer itself on arrival.
  if (pending_result_) {
    OnGetTextFromImage(*pending_result_);
  }
}

void TextRecognitionDialogView::ResizeWidget() {
  if (views::Widget* widget = GetWidget()) {
    widget->SetSize(GetPreferredSize());
  }
}

void ShowTextRecognitionDialog(content::WebContents* web_contents,
                               const SkBitmap& image) {
  CHECK(web_contents);
  // Does nothing when the tab already has a tracker, so an open dialog stays known.
  TextRecognitionDialogTracker::CreateForWebContents(web_contents);
  TextRecognitionDialogTracker* tracker =
      TextRecognitionDialogTracker::FromWebContents(web_contents);

  if (views::Widget* widget = tracker->dialog_widget()) {
    views::View* contents = widget->GetContentsView();
    CHECK(contents && contents->IsA(TextRecognitionDialogView::MetaData()));
    auto* dialog = static_cast<TextRecognitionDialogView*>(contents);
    dialog->set_image(image);
    dialog->StartExtractingText();
    return;
  }

  auto dialog = std::make_unique<TextRecognitionDialogView>(
      image, web_contents->GetBrowserContext()->IsOffTheRecord());
  // Showing adds the dialog to its widget, which starts the extraction.
  tracker->SetDialogWidget(
      constrained_window::ShowWebModalDialogViews(std::move(dialog),
                                                  web_contents));
}
