#include "browser/ui/views/text_recognition_dialog_view.h"

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/thread_pool.h"
#include "browser/ui/views/text_recognition_dialog_resources.h"
#include "components/constrained_window/constrained_window_views.h"
#include "components/text_recognition/browser/text_recognition.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/mojom/dialog_button.mojom.h"
#include "ui/gfx/font.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/views/controls/label.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/view_class_properties.h"

TextRecognitionDialogView::TextRecognitionDialogView(const SkBitmap& image,
                                                     bool flag)
    : image_(image),
      flag_(flag),
      timer_(FROM_HERE,
             kResultDelay,
             base::BindRepeating(&TextRecognitionDialogView::ShowStoredResult,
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
  header_label_->SetFontList(
      base_font.DeriveWithSizeDelta(kHeaderFontSize - base_font.GetFontSize())
          .DeriveWithWeight(gfx::Font::Weight::SEMIBOLD));
  header_label_->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);
  header_label_->SetProperty(views::kMarginsKey,
                             gfx::Insets::TLBR(0, 0, kHeaderBottomMargin, 0));
}

TextRecognitionDialogView::~TextRecognitionDialogView() = default;

void TextRecognitionDialogView::StartExtractingText() {
  if (image_.width() == 0 || image_.height() == 0) {
    OnGetTextFromImage(Result());
    return;
  }
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&text_recognition::GetTextFromImage, image_),
      base::BindOnce(&TextRecognitionDialogView::OnGetTextFromImage,
                     weak_factory_.GetWeakPtr()));
}

void TextRecognitionDialogView::OnGetTextFromImage(Result result) {
  result_ = std::move(result);
}

void TextRecognitionDialogView::ShowStoredResult() {
  // The view that lists the result's lines is not part of this dialog yet;
  // the timer keeps its place.
}

void ShowTextRecognitionDialog(content::WebContents* web_contents,
                               const SkBitmap& image) {
  CHECK(web_contents);
  auto dialog = std::make_unique<TextRecognitionDialogView>(image, false);
  TextRecognitionDialogView* shown = dialog.get();
  constrained_window::ShowWebModalDialogViews(std::move(dialog), web_contents);
  shown->StartExtractingText();
}
