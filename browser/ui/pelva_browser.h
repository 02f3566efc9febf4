// The system's browser window. An emptied normal window gets a new tab
// page instead of closing, unless its unload controller already closes it
// (the last tab closed with "pelva.enable_closing_last_tab" on) or the
// bring-all-tabs command emptied it. With shared pinned tabs on, a normal
// window left with nothing but pinned tabs closes while another normal
// window of its profile remains: its pinned tabs live on there.
//
//   Browser* browser = Browser::Create(params);  // a PelvaBrowser once the
//                                                 // system's steps are in
//   if (ShouldAskBeforeClosingWindow(browser)) ...  // the window view asks
//
// Threading: the UI thread. Posted tasks hold the window's weak pointer.

#ifndef BROWSER_UI_PELVA_BROWSER_H_
#define BROWSER_UI_PELVA_BROWSER_H_

#include "base/memory/weak_ptr.h"
#include "chrome/browser/ui/browser.h"

class PelvaBrowser : public Browser {
 public:
  explicit PelvaBrowser(const CreateParams& params);
  ~PelvaBrowser() override;

  // Set by the command that brings all tabs into one window on each window
  // it empties: an empty strip then closes the window. Never reset.
  void set_close_when_emptied() { close_when_emptied_ = true; }
  bool close_when_emptied() const { return close_when_emptied_; }

  // Browser:
  void TabStripEmpty() override;
  void OnTabClosing(content::WebContents* contents) override;

 private:
  bool close_when_emptied_ = false;
  base::WeakPtrFactory<PelvaBrowser> weak_ptr_factory_{this};
};

// Whether the window view asks the user before closing `browser`: not while
// all windows close, not once the close was confirmed, not with
// "pelva.enable_window_closing_confirm" off, and only for two or more tabs.
bool ShouldAskBeforeClosingWindow(Browser* browser);

#endif  // BROWSER_UI_PELVA_BROWSER_H_
