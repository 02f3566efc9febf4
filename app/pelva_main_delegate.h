// The system's main delegate: the platform's start-up with the system's fixed
// switches, native-messaging directories, resource packs, component-update
// source and content clients. Lives on ChromeMain's stack; main thread only
// (the renderer and utility client getters are thread-safe).
#ifndef APP_PELVA_MAIN_DELEGATE_H_
#define APP_PELVA_MAIN_DELEGATE_H_

#include <optional>

#include "base/time/time.h"
#include "chrome/app/chrome_main_delegate.h"

class PelvaMainDelegate : public ChromeMainDelegate {
 public:
  explicit PelvaMainDelegate(base::TimeTicks exe_entry_point_ticks);
  PelvaMainDelegate(const PelvaMainDelegate&) = delete;
  PelvaMainDelegate& operator=(const PelvaMainDelegate&) = delete;
  ~PelvaMainDelegate() override;

  std::optional<int> BasicStartupComplete() override;
  void PreSandboxStartup() override;
  std::optional<int> PostEarlyInitialization(InvokedIn invoked_in) override;
  content::ContentBrowserClient* CreateContentBrowserClient() override;
  content::ContentRendererClient* CreateContentRendererClient() override;
  content::ContentUtilityClient* CreateContentUtilityClient() override;
};

// Adds the system's packs to the shared resource bundle, which must exist:
// "pelva_resources.pak" (scale-independent), "pelva_100_percent.pak", and
// "pelva_200_percent.pak" when 200 percent is a supported scale factor.
void InitializeResourceBundle();

// True in the child processes that need the system's resources: renderer,
// utility and GPU.
bool SubprocessNeedsResourceBundle();

#endif  // APP_PELVA_MAIN_DELEGATE_H_
