// The browser layer's main delegate: start-up of every process type. An
// embedder subclasses it and runs the base step inside each override.
#ifndef STANDIN_CHROME_APP_CHROME_MAIN_DELEGATE_H_
#define STANDIN_CHROME_APP_CHROME_MAIN_DELEGATE_H_

#include <memory>
#include <optional>
#include <string>

#include "base/time/time.h"
#include "content/public/app/content_main_delegate.h"

namespace content {
class ContentBrowserClient;
}

class ChromeMainDelegate : public content::ContentMainDelegate {
 public:
  // `exe_entry_point_ticks` is when the process entered the framework.
  explicit ChromeMainDelegate(base::TimeTicks exe_entry_point_ticks);
  ChromeMainDelegate(const ChromeMainDelegate&) = delete;
  ChromeMainDelegate& operator=(const ChromeMainDelegate&) = delete;
  ~ChromeMainDelegate() override;

  std::optional<int> BasicStartupComplete() override;
  void PreSandboxStartup() override;
  void SandboxInitialized(const std::string& process_type) override;
  // In the browser process: takes the profile's singleton lock (another
  // browser holding it ends start-up with RESULT_CODE_PROFILE_IN_USE), then
  // creates the shared resource bundle for the locale, to which a subclass
  // adds its packs once this has returned.
  std::optional<int> PostEarlyInitialization(InvokedIn invoked_in) override;
  void ProcessExiting(const std::string& process_type) override;
  content::ContentBrowserClient* CreateContentBrowserClient() override;

  base::TimeTicks exe_entry_point_ticks() const {
    return exe_entry_point_ticks_;
  }

 protected:
  // The browser client, created on first use; a subclass may store its own.
  std::unique_ptr<content::ContentBrowserClient> chrome_content_browser_client_;

 private:
  base::TimeTicks exe_entry_point_ticks_;
  int profile_lock_fd_ = -1;
};

#endif  // STANDIN_CHROME_APP_CHROME_MAIN_DELEGATE_H_
