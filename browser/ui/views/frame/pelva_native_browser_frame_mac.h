// The native frame of the system's macOS browser windows. With shared
// pinned tabs on, the close-tab key equivalent does nothing while a pinned
// tab is active (choosing the menu item still closes it); the menu item of
// the mute-tab command shows the active tab's mute state as a check mark.
//
//   // Made by the frame's native-frame factory.
//   native_frame->ExecuteCommand(IDC_CLOSE_TAB, CURRENT_TAB, true);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_FRAME_PELVA_NATIVE_BROWSER_FRAME_MAC_H_
#define BROWSER_UI_VIEWS_FRAME_PELVA_NATIVE_BROWSER_FRAME_MAC_H_

#include <cstdint>

#include "base/memory/raw_ptr.h"
#include "base/scoped_observation.h"
#include "chrome/browser/ui/views/frame/browser_frame_mac.h"
#include "ui/views/view.h"
#include "ui/views/view_observer.h"

class PelvaNativeBrowserFrameMac : public BrowserFrameMac,
                                   public views::ViewObserver {
 public:
  // As BrowserFrameMac; the frame may outlive `browser_view`, after which
  // only the platform's steps run.
  PelvaNativeBrowserFrameMac(BrowserFrame* browser_frame,
                             BrowserView* browser_view);
  ~PelvaNativeBrowserFrameMac() override;

  // BrowserFrameMac:
  void ValidateUserInterfaceItem(
      int32_t command,
      remote_cocoa::mojom::ValidateUserInterfaceItemResult* result) override;
  bool ExecuteCommand(int32_t command,
                      WindowOpenDisposition disposition,
                      bool is_before_first_responder) override;

 private:
  // views::ViewObserver: forgets the browser view as it goes.
  void OnViewIsDeleting(views::View* observed_view) override;

  // Null once the view is gone.
  raw_ptr<BrowserView> browser_view_;
  base::ScopedObservation<views::View, views::ViewObserver>
      browser_view_observation_{this};
};

#endif  // BROWSER_UI_VIEWS_FRAME_PELVA_NATIVE_BROWSER_FRAME_MAC_H_
