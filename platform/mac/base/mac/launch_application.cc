/*
 * Starts an application through one of four workspace calls, chosen by the system version and by
 * whether there are URLs to open. From 10.15 the options become an open configuration and the
 * system reports through a completion handler. Below that they become a bit mask, the call returns
 * its result directly, and the same handler is then run by hand, so the caller's callback sees one
 * form of result.
 */
#include "platform/mac/base/mac/launch_application.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/mac/base/mac/mac_util.h"

namespace base::mac {
namespace internal {

uint64_t LegacyLaunchOptions(const LaunchApplicationOptions& options) {
  // Launching asynchronously is part of every mask. With hiding and no activation the result is
  // 0x110100 | 0x200 = 0x110300.
  uint64_t bits = options.hidden_in_background
                      ? NSWorkspaceLaunchAsync | NSWorkspaceLaunchAndHide |
                            NSWorkspaceLaunchWithoutAddingToRecents
                      : NSWorkspaceLaunchAsync;
  if (!options.activate) {
    bits |= NSWorkspaceLaunchWithoutActivation;
  }
  if (options.create_new_instance) {
    bits |= NSWorkspaceLaunchNewInstance;
  }
  if (options.prompt_user_if_needed) {
    bits |= NSWorkspaceLaunchWithErrorPresentation;
  }
  return bits;
}

}  // namespace internal

void LaunchApplication(const FilePath& app_bundle_path,
                       const std::vector<std::string>& arguments,
                       const std::vector<std::string>& url_specs,
                       LaunchApplicationOptions options,
                       LaunchApplicationCallback callback) {
  // The completion the system calls; below 10.15 it is called at once.
  auto shared_callback =
      std::make_shared<LaunchApplicationCallback>(std::move(callback));
  // A OnceCallback can be moved but not copied, so the handler reaches it through a shared pointer
  // and can itself be copied. Running the callback uses it up, so the handler may be called only
  // once, whatever the number of copies.
  NSWorkspaceOpenHandler completion =
      [shared_callback](NSRunningApplicationPtr app,
                        std::optional<NSError> error) {
        std::move(*shared_callback).Run(std::move(app), std::move(error));
      };
  NSWorkspace& workspace = NSWorkspace::sharedWorkspace();
  const std::string& app_url = app_bundle_path.value();

  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    NSWorkspaceOpenConfiguration config =
        NSWorkspaceOpenConfiguration::configuration();
    config.setArguments(arguments);
    config.setActivates(options.activate);
    config.setCreatesNewApplicationInstance(options.create_new_instance);
    config.setPromptsUserIfNeeded(options.prompt_user_if_needed);
    // Matches the hide and no-recents bits of the legacy mask; the background launch key has no
    // counterpart there.
    if (options.hidden_in_background) {
      config.setAddsToRecentItems(false);
      config.setHides(true);
      config._setAdditionalLSOpenOptions(
          {{_kLSOpenOptionBackgroundLaunchKey, true}});
    }
    if (url_specs.empty()) {
      workspace.openApplicationAtURL(app_url, config, completion);
    } else {
      workspace.openURLs(url_specs, app_url, config, completion);
    }
    return;
  }

  const uint64_t bits = internal::LegacyLaunchOptions(options);
  const std::map<std::string, std::vector<std::string>> configuration = {
      {NSWorkspaceLaunchConfigurationArguments, arguments}};
  NSError error;
  NSRunningApplicationPtr app =
      url_specs.empty()
          ? workspace.launchApplicationAtURL(app_url, bits, configuration,
                                             &error)
          : workspace.openURLs(url_specs, app_url, bits, configuration, &error);
  // The error is passed on only when there is no application; after a success it is dropped,
  // whatever it holds.
  completion(app, app ? std::nullopt : std::optional<NSError>(error));
}

}  // namespace base::mac
