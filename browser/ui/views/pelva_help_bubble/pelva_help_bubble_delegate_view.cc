/*
 * Builds the help bubble's two labels and draws the arrow on its frame. The constructor settles
 * the look and the children; when the bubble's widget asks for a frame, CreateNonClientFrameView
 * copies the arrow side, colour and corner radius into a PelvaHelpBubbleArrowBorder. Those three
 * must therefore be set before the widget is created. At paint time the border takes the arrow
 * rectangle that its base class keeps, converts it to the view's coordinates and draws the
 * triangle there in two passes.
 */
#include "browser/ui/views/pelva_help_bubble/pelva_help_bubble_delegate_view.h"

#include <utility>

#include "base/check.h"
#include "base/strings/utf_string_conversions.h"
#include "cc/paint/paint_flags.h"
#include "third_party/skia/include/core/SkPath.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/mojom/dialog_button.mojom.h"
#include "ui/color/color_id.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/rounded_corners_f.h"
#include "ui/views/border.h"
#include "ui/views/bubble/bubble_frame_view.h"
#include "ui/views/controls/label.h"
#include "ui/views/layout/box_layout.h"

PelvaHelpBubbleArrowBorder::PelvaHelpBubbleArrowBorder(Arrow arrow,
                                                       ui::ColorVariant color)
    : views::BubbleBorder(arrow, NO_SHADOW, color) {}

PelvaHelpBubbleArrowBorder::~PelvaHelpBubbleArrowBorder() = default;

// Does not call the base class's Paint, so the triangle is the whole of what this border draws.
void PelvaHelpBubbleArrowBorder::Paint(const views::View& view,
                                       gfx::Canvas* canvas) {
  if (!visible_arrow()) {
    return;
  }
  // The border keeps the arrow's place on screen.
  gfx::Point origin(visible_arrow_rect().x(), visible_arrow_rect().y());
  // The canvas works in the view's coordinates. For a bubble whose top edge is at screen y 110, an
  // arrow rectangle at y 110 becomes y 0.
  views::View::ConvertPointFromScreen(&view, &origin);
  const gfx::Rect rect(origin.x(), origin.y(), visible_arrow_rect().width(),
                       visible_arrow_rect().height());
  if (rect == gfx::Rect()) {
    return;
  }
  // The base lies on the bubble's side of the rectangle; the tip points
  // away from the bubble.
  const float mid_x = rect.x() + rect.width() / 2.0f;
  // Dividing by 2.0f keeps the half pixel of an odd size: a height of 25 gives 12.5, where integer
  // division would give 12 and a lopsided tip.
  const float mid_y = rect.y() + rect.height() / 2.0f;
  SkPoint base_start;
  SkPoint tip;
  SkPoint base_end;
  // The tip is measured from the base, not from the far side of the rectangle, so its depth stays
  // at kArrowDepth whatever the rectangle's size. An arrow on top with rectangle x 88, y 0, 24 x
  // 12 has its base from (88, 12) to (112, 12) and its tip at (100, 3).
  if (is_arrow_on_top(arrow())) {
    base_start = SkPoint::Make(rect.x(), rect.bottom());
    tip = SkPoint::Make(mid_x, rect.bottom() - kArrowDepth);
    base_end = SkPoint::Make(rect.right(), rect.bottom());
  } else if (is_arrow_on_bottom(arrow())) {
    base_start = SkPoint::Make(rect.x(), rect.y());
    tip = SkPoint::Make(mid_x, rect.y() + kArrowDepth);
    base_end = SkPoint::Make(rect.right(), rect.y());
  } else if (is_arrow_on_left(arrow())) {
    base_start = SkPoint::Make(rect.right(), rect.y());
    tip = SkPoint::Make(rect.right() - kArrowDepth, mid_y);
    base_end = SkPoint::Make(rect.right(), rect.bottom());
  } else if (is_arrow_on_right(arrow())) {
    base_start = SkPoint::Make(rect.x(), rect.y());
    tip = SkPoint::Make(rect.x() + kArrowDepth, mid_y);
    base_end = SkPoint::Make(rect.x(), rect.bottom());
  } else {
    // An arrow value that lies on none of the four sides has no direction to point in, so nothing
    // is drawn.
    return;
  }

  const ui::ColorProvider* provider = view.GetColorProvider();
  SkPath outline;
  // Runs base, tip, base and stays open: a stroke along the base would draw a line between arrow
  // and body.
  outline.moveTo(base_start.x(), base_start.y());
  outline.lineTo(tip.x(), tip.y());
  outline.lineTo(base_end.x(), base_end.y());
  cc::PaintFlags stroke;
  stroke.setAntiAlias(true);
  stroke.setStyle(cc::PaintFlags::kStroke_Style);
  // A stroke is centred on its path, so 0.6 of the 1.2 lies on each side, and the outer half is
  // what the fill leaves visible.
  stroke.setStrokeWidth(kOutlineStrokeWidth);
  // A view outside a widget may have no colour provider; the placeholder keeps painting possible
  // then.
  stroke.setColor(provider
                      ? provider->GetColor(ui::kColorBubbleBorderShadowLarge)
                      : ui::kPlaceholderColor);
  canvas->DrawPath(outline, stroke);

  // Filled over the outline's inner half, so the arrow meets the body
  // without a seam.
  SkPath fill = outline;
  fill.close();
  cc::PaintFlags fill_flags;
  fill_flags.setAntiAlias(true);
  fill_flags.setStyle(cc::PaintFlags::kFill_Style);
  // Resolved at each paint rather than stored, so a colour given as an id follows the provider in
  // use.
  fill_flags.setColor(color().ResolveToSkColor(provider));
  canvas->DrawPath(fill, fill_flags);
}

PelvaHelpBubbleDelegateView::PelvaHelpBubbleDelegateView(
    views::View* anchor,
    const std::string& text)
    : views::BubbleDialogDelegateView(anchor,
                                      views::BubbleBorder::TOP_CENTER) {
  SetButtons(static_cast<int>(ui::mojom::DialogButton::kNone));
  set_corner_radius(kCornerRadius);
  set_background_color(kBackgroundColor);
  auto* layout = SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kVertical));
  // Gives both labels the full width, so their left-aligned texts start at the same edge even when
  // one is shorter.
  layout->set_cross_axis_alignment(
      views::BoxLayout::CrossAxisAlignment::kStretch);

  // AddChildView takes ownership and returns a plain pointer, which is valid as long as the child
  // stays in this view. The order of adding puts the title above the message.
  title_label_ = AddChildView(std::make_unique<views::Label>());
  // These insets make the gap between title and message, as the layout is given no spacing of its
  // own.
  title_label_->SetBorder(views::CreateEmptyBorder(
      gfx::Insets::TLBR(kTitleTopInset, 0, kTitleBottomInset, 0)));
  SetLabelTextAndFont(title_label_, base::UTF8ToUTF16(text), kTitleFontSize,
                      kTitleFontWeight);

  message_label_ = AddChildView(std::make_unique<views::Label>());
  SetLabelTextAndFont(message_label_, l10n_util::GetStringUTF16(kMessageId),
                      kMessageFontSize, kMessageFontWeight);
}

PelvaHelpBubbleDelegateView::~PelvaHelpBubbleDelegateView() = default;

// static
void PelvaHelpBubbleDelegateView::SetLabelTextAndFont(
    views::Label* label,
    const std::u16string& text,
    int size,
    gfx::Font::Weight weight) {
  label->SetMultiLine(true);
  label->SetMaximumWidth(kMaximumTextWidth);
  label->SetText(text);
  // Otherwise the label could adjust the text colour for contrast, and the text would not stay
  // exactly kTextColor.
  label->SetAutoColorReadabilityEnabled(false);
  label->SetEnabledColor(kTextColor);
  const gfx::FontList& current = label->font_list();
  // Derive() takes a change in size, not a target size: from a 12 font, a title of 16 needs +4.
  // Measuring from the current font makes a second call with the same size add 0.
  label->SetFontList(current.Derive(size - current.GetFontSize(),
                                    current.GetFontStyle(), weight));
  label->SetHorizontalAlignment(views::HorizontalAlignment::kLeft);
}

std::unique_ptr<views::NonClientFrameView>
PelvaHelpBubbleDelegateView::CreateNonClientFrameView(views::Widget* widget) {
  std::unique_ptr<views::NonClientFrameView> frame =
      views::BubbleDialogDelegateView::CreateNonClientFrameView(widget);
  // Guards the static_cast below, which does no check of its own.
  CHECK(frame->IsA(views::BubbleFrameView::MetaData()));
  auto border =
      std::make_unique<PelvaHelpBubbleArrowBorder>(arrow(), background_color());
  // Paint() returns at once while the arrow is not visible.
  border->set_visible_arrow(true);
  if (GetCornerRadius()) {
    border->set_rounded_corners(gfx::RoundedCornersF(GetCornerRadius()));
  }
  // The frame takes ownership of the border, which replaces the one it had.
  static_cast<views::BubbleFrameView*>(frame.get())
      ->SetBubbleBorder(std::move(border));
  return frame;
}
