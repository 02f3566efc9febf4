/*
 * Turns navigation parameters into an OpenURL() call on their browser, and lets a test recorder
 * capture each request.
 */
#include "chrome/browser/ui/browser_navigator.h"

#include "base/check.h"
#include "chrome/browser/ui/browser.h"
#include "content/public/browser/open_url_params.h"

namespace chrome {

namespace {
NavigateRecorderForTesting* g_recorder = nullptr;
}  // namespace

void Navigate(NavigateParams* params) {
  if (g_recorder) {
    // A copy is stored before the browser check, so requests without a browser are recorded too.
    g_recorder->calls_.push_back(*params);
  }
  if (!params->browser) {
    return;
  }
  params->browser->OpenURL(content::OpenURLParams(
      params->url, content::Referrer(), params->disposition,
      params->transition, /*is_renderer_initiated=*/false));
}

NavigateRecorderForTesting::NavigateRecorderForTesting() {
  // Only one recorder may exist at a time; its destructor clears the slot for the next.
  CHECK(!g_recorder);
  g_recorder = this;
}

NavigateRecorderForTesting::~NavigateRecorderForTesting() {
  g_recorder = nullptr;
}

}  // namespace chrome
