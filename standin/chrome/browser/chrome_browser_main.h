// The browser layer's main parts: in the browser process, they create local
// state from "<user-data dir>/Local State" before the browser threads, the
// initial profile's preferences from "<user-data dir>/Default/Preferences"
// before the main loop, run both start-up migrations, and write both files
// back when the main loop has ended.
//
// Threading: UI thread, driven by the browser main runner.

#ifndef STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_H_
#define STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_H_

#include <memory>

#include "base/files/file_path.h"
#include "content/public/browser/browser_main_parts.h"

class PrefService;

class ChromeBrowserMainParts : public content::BrowserMainParts {
 public:
  explicit ChromeBrowserMainParts(bool is_integration_test);
  ChromeBrowserMainParts(const ChromeBrowserMainParts&) = delete;
  ChromeBrowserMainParts& operator=(const ChromeBrowserMainParts&) = delete;
  ~ChromeBrowserMainParts() override;

  // content::BrowserMainParts:
  int PreCreateThreads() override;
  int PreMainMessageLoopRun() override;
  void PostMainMessageLoopRun() override;

  // Null before the stage that creates it.
  PrefService* local_state() const { return local_state_.get(); }
  PrefService* profile_prefs() const { return profile_prefs_.get(); }
  const base::FilePath& user_data_dir() const { return user_data_dir_; }

 private:
  base::FilePath user_data_dir_;
  std::unique_ptr<PrefService> local_state_;
  std::unique_ptr<PrefService> profile_prefs_;
};

#endif  // STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_H_
