/*
 * Refuses a delegate that offers Cancel, then reuses the base class's row and moves just the link
 * and the OK button.
 */
#include "browser/ui/views/infobars/pelva_confirm_infobar_variant.h"

#include <utility>

#include "base/check.h"
#include "ui/views/controls/button/md_text_button.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/link.h"

namespace {

// Runs while the base class's argument is evaluated, so a null or unsuitable delegate stops the
// program before any child is built.
std::unique_ptr<PelvaConfirmInfoBarDelegate> CheckNoCancel(
    std::unique_ptr<PelvaConfirmInfoBarDelegate> delegate) {
  CHECK(delegate);
  CHECK(!(delegate->GetButtons() &
          infobars::ConfirmInfoBarDelegate::BUTTON_CANCEL))
      << "the variant has no Cancel button";
  return delegate;
}

}  // namespace

PelvaConfirmInfoBarVariant::PelvaConfirmInfoBarVariant(
    std::unique_ptr<PelvaConfirmInfoBarDelegate> delegate)
    : PelvaConfirmInfoBar(CheckNoCancel(std::move(delegate))) {}

PelvaConfirmInfoBarVariant::~PelvaConfirmInfoBarVariant() = default;

void PelvaConfirmInfoBarVariant::Layout() {
  // Must come first: the moves below keep the sizes that it gives the children.
  PelvaConfirmInfoBar::Layout();
  if (!ok_button()) {
    return;
  }
  link()->SetBoundsRect(
      gfx::Rect(label()->bounds().right() + RelatedLabelSpacing(),
                OffsetY(link()), link()->width(), link()->height()));
  ok_button()->SetBoundsRect(
      gfx::Rect(GetEndX() - ok_button()->width(), OffsetY(ok_button()),
                ok_button()->width(), ok_button()->height()));
}
