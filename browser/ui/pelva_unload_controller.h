// The system's unload controller of a window. Its last tab closing marks
// the window as closing only while "pelva.enable_closing_last_tab" is on;
// and its closing step lets the shared-pinned-tab service take the window's
// shared tabs away first (the service may then end the step).
//
// Threading: the UI thread.

#ifndef BROWSER_UI_PELVA_UNLOAD_CONTROLLER_H_
#define BROWSER_UI_PELVA_UNLOAD_CONTROLLER_H_

#include "chrome/browser/ui/unload_controller.h"

class PelvaUnloadController : public UnloadController {
 public:
  explicit PelvaUnloadController(Browser* browser);
  ~PelvaUnloadController() override;

  // UnloadController:
  void TabStripEmpty() override;

 protected:
  bool HandleWindowClosing() override;
};

#endif  // BROWSER_UI_PELVA_UNLOAD_CONTROLLER_H_
