// The update-recommended message box with the system's relaunch: accepting
// asks the updater glue to install the downloaded update and relaunch,
// never the platform's own restart. Without glue (not run from an
// application bundle, no update framework) accepting does nothing more
// than close the box.
//
//   ShowUpdateRecommendedDialog(browser_view->GetNativeWindow());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_UPDATE_RECOMMENDED_DIALOG_H_
#define BROWSER_UI_VIEWS_UPDATE_RECOMMENDED_DIALOG_H_

#include "chrome/browser/ui/views/update_recommended_message_box.h"
#include "ui/gfx/native_widget_types.h"

namespace views {
class Widget;
}

class UpdateRecommendedDialog : public UpdateRecommendedMessageBox {
 public:
  UpdateRecommendedDialog();
  ~UpdateRecommendedDialog() override;

 protected:
  // UpdateRecommendedMessageBox:
  bool OnAccept() override;
};

// Shows an UpdateRecommendedDialog as a browser-modal dialog of `parent`
// and returns its widget, which owns it.
views::Widget* ShowUpdateRecommendedDialog(gfx::NativeWindow parent);

#endif  // BROWSER_UI_VIEWS_UPDATE_RECOMMENDED_DIALOG_H_
