// The message box that recommends relaunching into a downloaded update: a
// window-modal dialog with a title, the message naming the product at the
// modal-dialog width, "relaunch" and "not now" buttons. Accepting runs
// Accept(), whose platform form restarts the browser; subclasses change what
// accepting does. The dialog closes after Accept() whatever it answers.
//
//   UpdateRecommendedMessageBox::Show(browser_window->GetNativeWindow());
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_UPDATE_RECOMMENDED_MESSAGE_BOX_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_UPDATE_RECOMMENDED_MESSAGE_BOX_H_

#include "ui/gfx/native_widget_types.h"
#include "ui/views/window/dialog_delegate.h"

namespace views {
class Widget;
}

class UpdateRecommendedMessageBox : public views::DialogDelegateView {
  VIEWS_METADATA("UpdateRecommendedMessageBox", views::DialogDelegateView)

 public:
  // The width of the message.
  static constexpr int kMessageWidth = 400;

  // Shows the platform's box over `parent` and returns its widget.
  static views::Widget* Show(gfx::NativeWindow parent);

  UpdateRecommendedMessageBox();
  UpdateRecommendedMessageBox(const UpdateRecommendedMessageBox&) = delete;
  UpdateRecommendedMessageBox& operator=(const UpdateRecommendedMessageBox&) =
      delete;
  ~UpdateRecommendedMessageBox() override;

 protected:
  // The accept button's step; true lets the dialog close. The platform's
  // asks for the application's restart.
  virtual bool OnAccept();
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_UPDATE_RECOMMENDED_MESSAGE_BOX_H_
