// Shows a dialog modal to a tab. Headless: the tab keeps its shown dialogs,
// in the order they were shown, until it goes away, and tests read them.
//
//   auto* dialog = constrained_window::ShowWebModalDialogViews(
//       std::make_unique<MyDialog>(), contents);
//   constrained_window::GetWebModalDialogsForTesting(contents);  // {dialog}
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_CONSTRAINED_WINDOW_CONSTRAINED_WINDOW_VIEWS_H_
#define STANDIN_COMPONENTS_CONSTRAINED_WINDOW_CONSTRAINED_WINDOW_VIEWS_H_

#include <memory>
#include <vector>

namespace content {
class WebContents;
}

namespace views {
class DialogDelegateView;
}

namespace constrained_window {

// The tab owns the dialog from now on (the platform hands a widget back; the
// stand-in, which has none, hands back the dialog). REQUIRES: both given.
views::DialogDelegateView* ShowWebModalDialogViews(
    std::unique_ptr<views::DialogDelegateView> dialog,
    content::WebContents* initiator_web_contents);

// The dialogs shown on `contents`, oldest first; they live as long as it.
std::vector<views::DialogDelegateView*> GetWebModalDialogsForTesting(
    content::WebContents* contents);

}  // namespace constrained_window

#endif  // STANDIN_COMPONENTS_CONSTRAINED_WINDOW_CONSTRAINED_WINDOW_VIEWS_H_
