// AppKit's shared workspace, as far as the system asks it: launching
// applications (the configuration object of macOS 10.15 or the older option
// bits), opening URLs, file-type icons, default handlers (macOS 12.0) and
// the applications of a bundle identifier, and the running applications.
// Each call is recorded with its arguments under its selector
// ("openURL:(https://a.test/)"), every newer call touches the newer-symbol
// check (mac/os_version.h), and results are scripted by tests. Completion
// handlers run before the call returns.
//
//   NSWorkspace::sharedWorkspace().openURL("https://a.test/");
//   mac::SetWorkspaceResultsForTesting({.open_url_succeeds = false});
//
// Threading: the UI thread.

#ifndef STANDIN_MAC_APP_KIT_NS_WORKSPACE_H_
#define STANDIN_MAC_APP_KIT_NS_WORKSPACE_H_

#include <stdint.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mac/app_kit/ns_image.h"
#include "mac/core_services/ut_type.h"
#include "mac/foundation/ns_error.h"

// The workspace launch options (every system).
enum : uint64_t {
  NSWorkspaceLaunchWithErrorPresentation = 0x40,
  NSWorkspaceLaunchWithoutAddingToRecents = 0x100,
  NSWorkspaceLaunchWithoutActivation = 0x200,
  NSWorkspaceLaunchAsync = 0x10000,
  NSWorkspaceLaunchNewInstance = 0x80000,
  NSWorkspaceLaunchAndHide = 0x100000,
};
inline constexpr char NSWorkspaceLaunchConfigurationArguments[] =
    "NSWorkspaceLaunchConfigurationArguments";
// Where the system defines it: launch in the background.
inline constexpr char _kLSOpenOptionBackgroundLaunchKey[] =
    "LSBackgroundLaunch";

struct NSRunningApplication {
  std::string bundle_url;
  std::string bundle_identifier;
  // Records "activateWithOptions:(<bundle identifier>)".
  void activate() const;
};
using NSRunningApplicationPtr = std::shared_ptr<const NSRunningApplication>;

// macOS 10.15: made through configuration(), which touches the check.
struct NSWorkspaceOpenConfiguration {
  static NSWorkspaceOpenConfiguration configuration();

  void setActivates(bool v) { activates = v; }
  void setCreatesNewApplicationInstance(bool v) { creates_new_instance = v; }
  void setPromptsUserIfNeeded(bool v) { prompts_user_if_needed = v; }
  void setAddsToRecentItems(bool v) { adds_to_recent_items = v; }
  void setHides(bool v) { hides = v; }
  void setArguments(std::vector<std::string> v) { arguments = std::move(v); }
  void _setAdditionalLSOpenOptions(std::map<std::string, bool> v) {
    additional_ls_open_options = std::move(v);
  }

  bool activates = true;
  bool creates_new_instance = false;
  bool prompts_user_if_needed = false;
  bool adds_to_recent_items = true;
  bool hides = false;
  std::vector<std::string> arguments;
  std::map<std::string, bool> additional_ls_open_options;
};

// The application (null on failure) and the error.
using NSWorkspaceOpenHandler = std::function<void(NSRunningApplicationPtr,
                                                  std::optional<NSError>)>;
using NSWorkspaceSetDefaultHandler =
    std::function<void(std::optional<NSError>)>;

class NSWorkspace {
 public:
  static NSWorkspace& sharedWorkspace();

  // macOS 10.15.
  void openURLs(const std::vector<std::string>& urls,
                const std::string& application_url,
                const NSWorkspaceOpenConfiguration& configuration,
                NSWorkspaceOpenHandler completion);
  void openApplicationAtURL(const std::string& application_url,
                            const NSWorkspaceOpenConfiguration& configuration,
                            NSWorkspaceOpenHandler completion);
  void openURL(const std::string& url,
               const NSWorkspaceOpenConfiguration& configuration,
               NSWorkspaceOpenHandler completion);

  // Every system: synchronous.
  NSRunningApplicationPtr openURLs(
      const std::vector<std::string>& urls,
      const std::string& application_url,
      uint64_t options,
      const std::map<std::string, std::vector<std::string>>& configuration,
      NSError* error);
  NSRunningApplicationPtr launchApplicationAtURL(
      const std::string& application_url,
      uint64_t options,
      const std::map<std::string, std::vector<std::string>>& configuration,
      NSError* error);
  bool openURL(const std::string& url);

  // File icons: by type identifier on every system, by content type from
  // macOS 11.0.
  NSImage iconForFileType(const std::string& type);
  NSImage iconForContentType(const UTType& type);
  bool setIcon(const NSImage& image, const std::string& path);

  // macOS 12.0.
  void setDefaultApplicationAtURLToOpenURLsWithScheme(
      const std::string& application_url,
      const std::string& scheme,
      NSWorkspaceSetDefaultHandler completion);
  void setDefaultApplicationAtURLToOpenContentType(
      const std::string& application_url,
      const UTType& type,
      NSWorkspaceSetDefaultHandler completion);
  void setDefaultApplicationAtURLToOpenFileAtURL(
      const std::string& application_url,
      const std::string& file_url,
      NSWorkspaceSetDefaultHandler completion);
  std::vector<std::string> URLsForApplicationsWithBundleIdentifier(
      const std::string& bundle_identifier);

  // Every system: the bundle URL of the application that opens `url` (by
  // its scheme), empty when none does.
  std::string URLForApplicationToOpenURL(const std::string& url);

  std::vector<NSRunningApplicationPtr> runningApplicationsWithBundleIdentifier(
      const std::string& bundle_identifier);
};

namespace mac {

struct WorkspaceResults {
  bool launch_succeeds = true;
  bool open_url_succeeds = true;
};
void SetWorkspaceResultsForTesting(WorkspaceResults results);
// The applications installed under a bundle identifier (read by the
// workspace and by Launch Services).
void SetApplicationURLsForTesting(const std::string& bundle_identifier,
                                  std::vector<std::string> urls);
std::vector<std::string> ApplicationURLsForTesting(
    const std::string& bundle_identifier);
// The application that opens URLs of `scheme` (also set by the workspace's
// scheme handler call).
void SetDefaultApplicationForSchemeForTesting(const std::string& scheme,
                                              const std::string& app_url);
// Forgets the scripted results and applications.
void ResetWorkspaceForTesting();

}  // namespace mac

#endif  // STANDIN_MAC_APP_KIT_NS_WORKSPACE_H_
