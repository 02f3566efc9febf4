// The embedder's hooks into process start-up. ContentMain calls them, in every
// process type, on the main thread before any other thread exists.
#ifndef STANDIN_CONTENT_PUBLIC_APP_CONTENT_MAIN_DELEGATE_H_
#define STANDIN_CONTENT_PUBLIC_APP_CONTENT_MAIN_DELEGATE_H_

#include <optional>
#include <string>
#include <variant>

namespace content {

class ContentBrowserClient;
class ContentGpuClient;
class ContentRendererClient;
class ContentUtilityClient;

class ContentMainDelegate {
 public:
  struct InvokedInBrowserProcess {};
  struct InvokedInChildProcess {};
  using InvokedIn = std::variant<InvokedInBrowserProcess, InvokedInChildProcess>;

  virtual ~ContentMainDelegate() = default;

  // Returns an exit code to end start-up, or nothing to continue.
  virtual std::optional<int> BasicStartupComplete() { return std::nullopt; }
  virtual void PreSandboxStartup() {}
  virtual void SandboxInitialized(const std::string& process_type) {}
  // Runs after the feature list exists. Returns an exit code to end start-up.
  virtual std::optional<int> PostEarlyInitialization(InvokedIn invoked_in) {
    return std::nullopt;
  }
  virtual void ProcessExiting(const std::string& process_type) {}

  // The returned clients are not owned by the caller.
  virtual ContentBrowserClient* CreateContentBrowserClient();
  virtual ContentGpuClient* CreateContentGpuClient() { return nullptr; }
  virtual ContentRendererClient* CreateContentRendererClient();
  virtual ContentUtilityClient* CreateContentUtilityClient();
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_APP_CONTENT_MAIN_DELEGATE_H_
