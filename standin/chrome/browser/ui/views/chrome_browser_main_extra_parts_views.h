// The browser process's views set-up: where the platform initialises its
// toolkit (before the main message loop, so before any window), it makes
// the layout provider, which lives as long as these parts.
//
//   parts->AddParts(std::make_unique<ChromeBrowserMainExtraPartsViews>());
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_CHROME_BROWSER_MAIN_EXTRA_PARTS_VIEWS_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_CHROME_BROWSER_MAIN_EXTRA_PARTS_VIEWS_H_

#include <memory>

#include "chrome/browser/chrome_browser_main_extra_parts.h"
#include "chrome/browser/ui/views/chrome_layout_provider.h"

class ChromeBrowserMainExtraPartsViews : public ChromeBrowserMainExtraParts {
 public:
  ChromeBrowserMainExtraPartsViews();
  ~ChromeBrowserMainExtraPartsViews() override;

  void PreCreateMainMessageLoop() override;

  // Null before PreCreateMainMessageLoop.
  ChromeLayoutProvider* layout_provider() const {
    return layout_provider_.get();
  }

 private:
  std::unique_ptr<ChromeLayoutProvider> layout_provider_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_CHROME_BROWSER_MAIN_EXTRA_PARTS_VIEWS_H_
