// Runs a window's unload and close sequence: whether it may close, its
// closing state, and the closing step that closes its tabs. It observes the
// window's tab strip (before the window does) for the strip becoming empty.
//
//   if (controller->ShouldCloseWindow()) controller->OnWindowClosing();
//
// The stand-in runs no page unload handlers: a window may close once asked.
// An embedder changes TabStripEmpty() and the hook point of the closing
// step through its subclass (Browser::CreationSteps).
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_UNLOAD_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_UNLOAD_CONTROLLER_H_

#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"

class Browser;

class UnloadController : public TabStripModelObserver {
 public:
  enum class ClosingState : int {
    kNotClosing = 0,
    // A close was asked; unload handlers may still run.
    kAttemptingToClose = 1,
    // The window may close without further unload handling.
    kReadyToClose = 5,
  };

  // `browser` outlives the controller; its tab strip exists.
  explicit UnloadController(Browser* browser);
  UnloadController(const UnloadController&) = delete;
  UnloadController& operator=(const UnloadController&) = delete;
  ~UnloadController() override;

  Browser* browser() const { return browser_; }

  ClosingState closing_state() const { return closing_state_; }
  bool is_closing() const {
    return closing_state_ != ClosingState::kNotClosing;
  }
  // The window has entered its final closing step.
  bool closing_started() const { return closing_started_; }
  // The user's answer to the closing question, or a close the system made
  // itself.
  bool close_confirmed() const { return close_confirmed_; }
  void set_close_confirmed(bool confirmed) { close_confirmed_ = confirmed; }

  // Whether the window may close now; marks it ready to close when it may.
  bool ShouldCloseWindow();
  // The closing step: tells the tab-restore service and closes the
  // remaining tabs, unless the hook point ends the step first.
  void OnWindowClosing();
  // A close of all windows was cancelled.
  void CancelWindowClose();

  // TabStripModelObserver: the window is about to close with its strip.
  void TabStripEmpty() override;

 protected:
  // For subclasses' TabStripEmpty().
  void set_closing_state(ClosingState state) { closing_state_ = state; }
  // The hook point of the closing step, after the services were told and
  // before the tabs close; true ends the step there. The platform's: false.
  virtual bool HandleWindowClosing();

 private:
  Browser* const browser_;
  ClosingState closing_state_ = ClosingState::kNotClosing;
  bool closing_started_ = false;
  bool close_confirmed_ = false;
};

#endif  // STANDIN_CHROME_BROWSER_UI_UNLOAD_CONTROLLER_H_
