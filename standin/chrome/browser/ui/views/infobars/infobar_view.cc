/*
 * Gives an infobar a view whose height follows its shown state: the target height is read once
 * from the layout provider, and showing or hiding only flips a flag that computed_height() and the
 * preferred size follow. The infobar's owner deletes it, so the destructor first takes it out of
 * any tree that hosts it.
 */
#include "chrome/browser/ui/views/infobars/infobar_view.h"

#include <utility>

#include "chrome/browser/ui/views/chrome_layout_provider.h"
#include "ui/compositor/layer.h"
#include "ui/views/focus/focus_manager.h"
#include "ui/views/layout/layout_provider.h"
#include "ui/views/widget/widget.h"

InfoBarView::InfoBarView(std::unique_ptr<infobars::InfoBarDelegate> delegate)
    : infobars::InfoBar(std::move(delegate)),
      target_height_(views::LayoutProvider::Get()->GetDistanceMetric(
          DISTANCE_INFOBAR_HEIGHT)) {
  // The layer must exist before layer() is used; masking then clips the children to the infobar's
  // bounds.
  SetPaintToLayer();
  layer()->SetMasksToBounds(true);
}

InfoBarView::~InfoBarView() {
  if (parent()) {
    // The owner deletes the infobar, not the container's tree.
    parent()->ReleaseChildView(this).release();
  }
}

// static
int InfoBarView::GetElementSpacing() {
  return views::LayoutProvider::Get()->GetDistanceMetric(
      views::DISTANCE_UNRELATED_CONTROL_HORIZONTAL);
}

// static
gfx::Insets InfoBarView::GetCloseButtonSpacing() {
  const int vertical = views::LayoutProvider::Get()->GetDistanceMetric(
      DISTANCE_TOAST_CONTROL_VERTICAL);
  return gfx::Insets::TLBR(vertical, GetElementSpacing(), vertical,
                           GetElementSpacing());
}

// static
gfx::Insets InfoBarView::GetLabelMargins() {
  const int vertical = views::LayoutProvider::Get()->GetDistanceMetric(
      DISTANCE_TOAST_LABEL_VERTICAL);
  return gfx::Insets::TLBR(vertical, 0, vertical, 0);
}

// static
gfx::Insets InfoBarView::GetControlMargins() {
  const int vertical = views::LayoutProvider::Get()->GetDistanceMetric(
      DISTANCE_TOAST_CONTROL_VERTICAL);
  return gfx::Insets::TLBR(vertical, 0, vertical, 0);
}

int InfoBarView::OffsetY(const views::View* view) const {
  // A height of 40 and a view of 25 give 7, as the division drops the half. A taller view gives a
  // negative y.
  return (height() - view->height()) / 2;
}

void InfoBarView::PlatformSpecificShow(bool animate) {
  shown_ = true;
  SchedulePaint();
}

void InfoBarView::PlatformSpecificHide(bool animate) {
  shown_ = false;
}

gfx::Size InfoBarView::CalculatePreferredSize() const {
  return gfx::Size(0, computed_height());
}
