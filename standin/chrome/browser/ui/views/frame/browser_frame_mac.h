// The macOS native frame of a browser window, which the main menu and key
// equivalents talk to: it says whether a menu item applies to the window
// and runs the commands that arrive, both through the window's command
// controller.
//
//   remote_cocoa::mojom::ValidateUserInterfaceItemResult result;
//   native_frame->ValidateUserInterfaceItem(IDC_NEW_TAB, &result);
//   native_frame->ExecuteCommand(IDC_NEW_TAB, CURRENT_TAB, false);
//
// Made by the frame's native-frame factory and owned by the frame. Its
// steps do nothing once the window's browser is gone.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_MAC_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_MAC_H_

#include <cstdint>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "components/remote_cocoa/common/native_widget_ns_window.mojom.h"
#include "ui/base/window_open_disposition.h"

class Browser;
class BrowserFrame;
class BrowserView;

class BrowserFrameMac {
 public:
  // `browser_frame` owns this; `browser_view` is the window's, its browser
  // alive.
  BrowserFrameMac(BrowserFrame* browser_frame, BrowserView* browser_view);
  BrowserFrameMac(const BrowserFrameMac&) = delete;
  BrowserFrameMac& operator=(const BrowserFrameMac&) = delete;
  virtual ~BrowserFrameMac();

  // Fills `result` for the main menu's item of `command`: enabled when the
  // window's controller has the command enabled.
  virtual void ValidateUserInterfaceItem(
      int32_t command,
      remote_cocoa::mojom::ValidateUserInterfaceItemResult* result);
  // Runs `command`, from a key equivalent or the menu; a key event arrives
  // `is_before_first_responder` when the window sees it before the first
  // responder does. True when the window ran it (the command is enabled).
  virtual bool ExecuteCommand(int32_t command,
                              WindowOpenDisposition disposition,
                              bool is_before_first_responder);

 protected:
  BrowserFrame* browser_frame() const { return browser_frame_; }

 private:
  raw_ptr<BrowserFrame> browser_frame_;
  base::WeakPtr<Browser> browser_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_MAC_H_
