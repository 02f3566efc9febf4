/*
 * Shows the update box as a browser-modal dialog and routes its accept button to
 * SparkleRelaunch().
 */
#include "browser/ui/views/update_recommended_dialog.h"

#include <memory>

#include "browser/mac/sparkle_relaunch.h"
#include "components/constrained_window/constrained_window_views.h"
#include "ui/views/widget/widget.h"

UpdateRecommendedDialog::UpdateRecommendedDialog() = default;

UpdateRecommendedDialog::~UpdateRecommendedDialog() = default;

bool UpdateRecommendedDialog::OnAccept() {
  // The base class's OnAccept() is deliberately not called: it would restart the browser.
  SparkleRelaunch();
  // True lets the box close.
  return true;
}

views::Widget* ShowUpdateRecommendedDialog(gfx::NativeWindow parent) {
  views::Widget* widget = constrained_window::CreateBrowserModalDialogViews(
      std::make_unique<UpdateRecommendedDialog>(), parent);
  widget->Show();
  return widget;
}
