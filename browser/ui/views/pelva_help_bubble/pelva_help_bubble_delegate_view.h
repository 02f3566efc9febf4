// The content of the Palisar help bubble: a blue bubble with an arrow at
// its top centre, the host's title above a fixed explanation, no buttons.
// Its frame's border draws the arrow as a triangle joined to the bubble's
// body (PelvaHelpBubbleArrowBorder).
//
//   views::Widget* widget = views::BubbleDialogDelegateView::CreateBubble(
//       std::make_unique<PelvaHelpBubbleDelegateView>(host, "Palisar"));
//
// The bubble's widget owns it. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PELVA_HELP_BUBBLE_PELVA_HELP_BUBBLE_DELEGATE_VIEW_H_
#define BROWSER_UI_VIEWS_PELVA_HELP_BUBBLE_PELVA_HELP_BUBBLE_DELEGATE_VIEW_H_

#include <memory>
#include <string>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_variant.h"
#include "ui/gfx/font.h"
#include "ui/views/bubble/bubble_border.h"
#include "ui/views/bubble/bubble_dialog_delegate_view.h"

namespace views {
class Label;
}

// A bubble border whose arrow is a triangle kArrowDepth deep within the
// arrow rectangle, on the arrow's edge and pointing away from the bubble:
// its open outline stroked in the large bubble shadow's colour, then the
// closed triangle filled in the bubble's colour.
class PelvaHelpBubbleArrowBorder : public views::BubbleBorder {
 public:
  static constexpr int kArrowDepth = 9;
  static constexpr float kOutlineStrokeWidth = 1.2f;

  PelvaHelpBubbleArrowBorder(Arrow arrow, ui::ColorVariant color);
  ~PelvaHelpBubbleArrowBorder() override;

  // views::Border:
  void Paint(const views::View& view, gfx::Canvas* canvas) override;
};

class PelvaHelpBubbleDelegateView : public views::BubbleDialogDelegateView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaHelpBubbleDelegateView",
      "pelva/browser/ui/views/pelva_help_bubble/pelva_help_bubble_delegate_view",
      views::BubbleDialogDelegateView)

 public:
  static constexpr int kCornerRadius = 10;
  static constexpr SkColor kBackgroundColor =
      SkColorSetARGB(0xFF, 0x20, 0x4A, 0xE3);
  static constexpr SkColor kTextColor = SK_ColorWHITE;
  static constexpr int kMaximumTextWidth = 390;
  static constexpr int kTitleFontSize = 16;
  static constexpr gfx::Font::Weight kTitleFontWeight =
      gfx::Font::Weight::SEMIBOLD;
  static constexpr int kTitleTopInset = 10;
  static constexpr int kTitleBottomInset = 8;
  // The explanation under the title.
  static constexpr int kMessageId = 60056;
  static constexpr int kMessageFontSize = 14;
  static constexpr gfx::Font::Weight kMessageFontWeight =
      gfx::Font::Weight::NORMAL;

  // `anchor` outlives the bubble; `text` is the title, UTF-8.
  PelvaHelpBubbleDelegateView(views::View* anchor, const std::string& text);
  PelvaHelpBubbleDelegateView(const PelvaHelpBubbleDelegateView&) = delete;
  PelvaHelpBubbleDelegateView& operator=(const PelvaHelpBubbleDelegateView&) =
      delete;
  ~PelvaHelpBubbleDelegateView() override;

  // Multi-line up to kMaximumTextWidth, left-aligned, white without
  // readability recolouring, in the label's font at `size` and `weight`.
  static void SetLabelTextAndFont(views::Label* label,
                                  const std::u16string& text,
                                  int size,
                                  gfx::Font::Weight weight);

  views::Label* title_label() const { return title_label_; }
  views::Label* message_label() const { return message_label_; }

  // views::WidgetDelegate: the bubble's frame with the arrow border.
  std::unique_ptr<views::NonClientFrameView> CreateNonClientFrameView(
      views::Widget* widget) override;

 private:
  views::Label* title_label_ = nullptr;
  views::Label* message_label_ = nullptr;
};

#endif  // BROWSER_UI_VIEWS_PELVA_HELP_BUBBLE_PELVA_HELP_BUBBLE_DELEGATE_VIEW_H_
