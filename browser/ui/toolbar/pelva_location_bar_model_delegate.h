// The window's location-bar model delegate, made with the window in place
// of the platform's. What it changes in the shown address comes with the
// location bar.
//
//   auto delegate = std::make_unique<PelvaLocationBarModelDelegate>(browser);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TOOLBAR_PELVA_LOCATION_BAR_MODEL_DELEGATE_H_
#define BROWSER_UI_TOOLBAR_PELVA_LOCATION_BAR_MODEL_DELEGATE_H_

#include "chrome/browser/ui/browser_location_bar_model_delegate.h"

class PelvaLocationBarModelDelegate : public BrowserLocationBarModelDelegate {
 public:
  // `browser` outlives the delegate.
  explicit PelvaLocationBarModelDelegate(Browser* browser);
  ~PelvaLocationBarModelDelegate() override;
};

#endif  // BROWSER_UI_TOOLBAR_PELVA_LOCATION_BAR_MODEL_DELEGATE_H_
