// The system's extra main part: after browser start it starts the system's
// browser-wide services; before the main loop runs it records the start-up
// usage metrics.
//
// Threading: UI thread, driven by the main parts.

#ifndef BROWSER_PELVA_BROWSER_MAIN_EXTRA_PARTS_H_
#define BROWSER_PELVA_BROWSER_MAIN_EXTRA_PARTS_H_

#include "chrome/browser/chrome_browser_main_extra_parts.h"

class PelvaBrowserMainExtraParts : public ChromeBrowserMainExtraParts {
 public:
  PelvaBrowserMainExtraParts();
  ~PelvaBrowserMainExtraParts() override;

  // ChromeBrowserMainExtraParts:
  // The system's WebUI configs, before any profile's pages.
  void PreProfileInit() override;
  void PostBrowserStart() override;
  void PreMainMessageLoopRun() override;
};

#endif  // BROWSER_PELVA_BROWSER_MAIN_EXTRA_PARTS_H_
