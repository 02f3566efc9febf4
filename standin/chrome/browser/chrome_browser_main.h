// The browser layer's main parts. Their stages, as the browser main runner
// calls them, each followed by the extra parts' step of the same name:
//
//   PreEarlyInitialization  local state read and migrated; the browser-process
//                           object made (BrowserProcessImpl::Create)
//   PreCreateThreads        the browser-process object's Init()
//   PreMainMessageLoopRun   the browser-process object's own step (the
//                           OS-crypt service), PreProfileInit (keyed-service
//                           factories), the
//                           last-used profile loaded, PostProfileInit,
//                           PreBrowserStart, PostBrowserStart, then the extra
//                           parts' PreMainMessageLoopRun; a first run then
//                           writes its sentinel
//   RunMainMessageLoop      the UI loop until idle; headless with a target
//                           page, then the page loaded in a tab
//                           (HeadlessPageLoad) and the loop until idle again
//   PreShutdown             after the main loop (nothing of the platform's)
//   PostMainMessageLoopRun  sessions ended, both kinds of file written
//   PostDestroyThreads      the browser-process object destroyed
//
// Threading: UI thread, driven by the browser main runner.

#ifndef STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_H_
#define STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_H_

#include <memory>
#include <vector>

#include "base/files/file_path.h"
#include "content/public/browser/browser_main_parts.h"

class BrowserProcessImpl;
class ChromeBrowserMainExtraParts;

namespace content {
class ContentBrowserClient;
class WebContents;
}  // namespace content

namespace headless {
class HeadlessPageLoad;
}
class PrefService;
class Profile;
class StartupData;

class ChromeBrowserMainParts : public content::BrowserMainParts {
 public:
  ChromeBrowserMainParts(bool is_integration_test,
                         std::unique_ptr<StartupData> startup_data);
  ChromeBrowserMainParts(const ChromeBrowserMainParts&) = delete;
  ChromeBrowserMainParts& operator=(const ChromeBrowserMainParts&) = delete;
  ~ChromeBrowserMainParts() override;

  // Runs after those added before.
  void AddParts(std::unique_ptr<ChromeBrowserMainExtraParts> parts);
  size_t extra_parts_count() const { return extra_parts_.size(); }

  // content::BrowserMainParts:
  int PreEarlyInitialization() override;
  void PostEarlyInitialization() override;
  void PreCreateMainMessageLoop() override;
  void PostCreateMainMessageLoop() override;
  int PreCreateThreads() override;
  void PostCreateThreads() override;
  int PreMainMessageLoopRun() override;
  void RunMainMessageLoop() override;
  int GetResultCode() const override { return result_code_; }
  void PreShutdown() override;
  void PostMainMessageLoopRun() override;
  void PostDestroyThreads() override;

  // Null before the stage that creates them and after the one that ends
  // them.
  BrowserProcessImpl* browser_process() const { return browser_process_.get(); }
  PrefService* local_state() const;
  Profile* profile() const { return profile_; }
  PrefService* profile_prefs() const;
  const base::FilePath& user_data_dir() const;

  // Headless mode's target page loads through `client`'s factories; the
  // client outlives the parts.
  void set_browser_client(content::ContentBrowserClient* client) {
    browser_client_ = client;
  }
  // The tab of headless mode's target page, from the main loop until the
  // main loop's end (after PreShutdown); null otherwise.
  content::WebContents* headless_tab() const;

 protected:
  // Before the first profile is created; runs the extra parts' step.
  virtual void PreProfileInit();
  virtual void PostProfileInit(Profile* profile, bool is_initial_profile);
  virtual void PreBrowserStart();
  virtual void PostBrowserStart();

 private:
  // Runs `stage` of every extra part, in order.
  void RunExtraParts(void (ChromeBrowserMainExtraParts::*stage)());

  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<BrowserProcessImpl> browser_process_;
  std::vector<std::unique_ptr<ChromeBrowserMainExtraParts>> extra_parts_;
  Profile* profile_ = nullptr;

  content::ContentBrowserClient* browser_client_ = nullptr;
  std::unique_ptr<headless::HeadlessPageLoad> headless_page_load_;
  int result_code_ = 0;
};

#endif  // STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_H_
