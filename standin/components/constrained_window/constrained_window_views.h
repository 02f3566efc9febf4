// Shows dialogs modal to a browser window or to a tab. Headless: a
// browser-modal dialog is a window over the browser window's widget, closed
// with it; a tab-modal one is a window the tab keeps, in the order shown,
// until the window closes or the tab goes (which closes it), and tests read
// them.
//
//   views::Widget* widget = constrained_window::CreateBrowserModalDialogViews(
//       std::make_unique<MyDialog>(), parent_window);
//   constrained_window::ShowWebModalDialogViews(
//       std::make_unique<MyDialog>(), contents);
//   constrained_window::GetWebModalDialogsForTesting(contents);  // {dialog}
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_CONSTRAINED_WINDOW_CONSTRAINED_WINDOW_VIEWS_H_
#define STANDIN_COMPONENTS_CONSTRAINED_WINDOW_CONSTRAINED_WINDOW_VIEWS_H_

#include <memory>
#include <vector>

#include "ui/gfx/native_widget_types.h"

namespace content {
class WebContents;
}

namespace views {
class DialogDelegateView;
class Widget;
}  // namespace views

namespace constrained_window {

// The name of a browser-modal dialog's widget.
inline constexpr char kConstrainedWindowWidgetName[] =
    "ConstrainedWindowWidget";

// A window for `dialog` (which it owns) over the widget whose token is
// `parent`, not yet shown; it deletes itself once closed. REQUIRES: `dialog`.
views::Widget* CreateBrowserModalDialogViews(
    std::unique_ptr<views::DialogDelegateView> dialog,
    gfx::NativeWindow parent);

// Shows `dialog` in a window the tab keeps (see above). REQUIRES: both
// given.
views::Widget* ShowWebModalDialogViews(
    std::unique_ptr<views::DialogDelegateView> dialog,
    content::WebContents* initiator_web_contents);

// The dialogs whose windows `contents` keeps, oldest first.
std::vector<views::DialogDelegateView*> GetWebModalDialogsForTesting(
    content::WebContents* contents);

}  // namespace constrained_window

#endif  // STANDIN_COMPONENTS_CONSTRAINED_WINDOW_CONSTRAINED_WINDOW_VIEWS_H_
