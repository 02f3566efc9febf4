// An internal page in Debian's headless chromium, served by the page
// bridge over one tab's web contents, for tests that drive the pages as a
// user would.
//
//   PageInChromium page(base::BindRepeating(&RunTasks));
//   ASSERT_TRUE(page.Start(*chromium, contents, temp_dir));
//   ASSERT_TRUE(page.Open("adblock"));
//   EXPECT_TRUE(page.WaitForPage("document.title === 'Filter lists'"));
//
// Threading: the test's thread is the UI sequence; the bridge's work, and
// `run_tasks`, run on it from inside the waits on the browser.

#ifndef BROWSER_UI_WEBUI_TEST_PAGE_IN_CHROMIUM_H_
#define BROWSER_UI_WEBUI_TEST_PAGE_IN_CHROMIUM_H_

#include <rapidjson/document.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "browser/test/devtools_pipe_browser.h"
#include "content/public/test/web_ui_page_bridge.h"

namespace content {
class WebContents;
}  // namespace content

namespace pelva::test {

class PageInChromium {
 public:
  // `run_tasks` runs what is posted to the UI sequence (the test's task
  // environment's RunUntilIdle()).
  explicit PageInChromium(base::RepeatingClosure run_tasks);
  PageInChromium(const PageInChromium&) = delete;
  PageInChromium& operator=(const PageInChromium&) = delete;
  ~PageInChromium();

  // Serves the pages of the tab `contents` (controllers from the installed
  // factories) and starts `chromium` under `temp_dir`.
  [[nodiscard]] bool Start(const std::string& chromium,
                           content::WebContents* contents,
                           const base::FilePath& temp_dir);
  // Stops the browser, then the bridge, and runs what they left posted.
  void Stop();

  content::WebUIPageBridge& bridge() { return *bridge_; }
  // Runs the UI sequence's tasks and streams what the pages were sent.
  void RunUISequence();

  // Runs `source` in each new document before its own scripts.
  void AddScriptOnNewDocument(const std::string& source);
  // Navigates to chrome://`host`/ through the bridge; true once the page
  // has loaded.
  [[nodiscard]] bool Open(std::string_view host);
  // The value of `expression` in the page as JSON; promises are awaited.
  std::string Evaluate(const std::string& expression);
  // Runs the UI sequence, and lets the page run a moment, until `done`
  // holds (checked after each round) or DevToolsPipeBrowser::kPatience has
  // passed; whether it held. Answers that reach the UI sequence from other
  // threads wake nobody, so each round runs it.
  [[nodiscard]] bool WaitUntilBrowser(const std::function<bool()>& done);
  // The same until the page's `condition` (an expression) holds.
  [[nodiscard]] bool WaitForPage(std::string_view condition);
  // The browser's log, for failure messages.
  std::string Log() const { return browser_.Log(); }

 private:
  std::optional<rapidjson::Document> Call(std::string_view method,
                                          std::string_view params);

  const base::RepeatingClosure run_tasks_;
  DevToolsPipeBrowser browser_;
  std::unique_ptr<content::WebUIPageBridge> bridge_;
  std::string session_;
};

}  // namespace pelva::test

#endif  // BROWSER_UI_WEBUI_TEST_PAGE_IN_CHROMIUM_H_
