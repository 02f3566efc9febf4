/*
 * Answers workspace calls from scripted state instead of launching anything. A typical call
 * touches the newer-symbol check if its API is new, records its selector and arguments, then takes
 * its outcome from one process-wide State that the functions in namespace mac fill and reset.
 * Asynchronous and synchronous launches share that outcome: Finish() hands it to a completion
 * handler, LaunchSync() returns it. State is guarded by a mutex that is not recursive, so code
 * holding it must not call another function that takes it.
 */
#include "mac/app_kit/ns_workspace.h"

#include <errno.h>
#include <stdio.h>

#include <mutex>

#include "base/no_destructor.h"
#include "mac/os_version.h"

namespace {

// The lock guards the three members below it. The first map goes from bundle identifier to
// application URLs.
struct State {
  std::mutex lock;
  mac::WorkspaceResults results;
  std::map<std::string, std::vector<std::string>> applications;
  // By URL scheme.
  std::map<std::string, std::string> default_applications;
};

// Created on first use and never destroyed, so it stays usable during process exit.
State& GetState() {
  static base::NoDestructor<State> state;
  return *state;
}

// Returns a copy, so the lock is released before the caller acts on the result. A completion
// handler can therefore call back into the workspace without deadlocking.
mac::WorkspaceResults Results() {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  return state.results;
}

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    // The separator depends on the text so far, not on the index: "a", "b" gives "a b", while an
    // empty first item adds no leading space.
    text += (text.empty() ? "" : " ") + item;
  }
  return text;
}

// Writes the configuration as one line for the call record. A default one reads "activates=1
// new_instance=0 prompts=0 recents=1 hides=0 args=[]". Extra options follow in key order, because
// they come from a std::map, for example " LSBackgroundLaunch=1".
std::string Describe(const NSWorkspaceOpenConfiguration& c) {
  std::string text = std::string("activates=") + (c.activates ? "1" : "0") +
                     " new_instance=" + (c.creates_new_instance ? "1" : "0") +
                     " prompts=" + (c.prompts_user_if_needed ? "1" : "0") +
                     " recents=" + (c.adds_to_recent_items ? "1" : "0") +
                     " hides=" + (c.hides ? "1" : "0") + " args=[" +
                     Join(c.arguments) + "]";
  for (const auto& [key, value] : c.additional_ls_open_options) {
    text += " " + key + "=" + (value ? "1" : "0");
  }
  return text;
}

// "0x<bits>,args=[...]" of an older launch call.
std::string LegacyOptions(
    uint64_t options,
    const std::map<std::string, std::vector<std::string>>& configuration) {
  // Large enough for any 64-bit value: "0x", 16 hex digits and the terminator take 19 bytes.
  // Options 0x10000 and 0x200 together print as "0x10200".
  char bits[24];
  snprintf(bits, sizeof(bits), "0x%llx",
           static_cast<unsigned long long>(options));
  // Only the arguments entry is reported; other configuration keys do not show up in the record.
  auto it = configuration.find(NSWorkspaceLaunchConfigurationArguments);
  return std::string(bits) + ",args=[" +
         (it == configuration.end() ? "" : Join(it->second)) + "]";
}

// Only the bundle URL is known here. The identifier stays empty, so activate() on the result
// records "activateWithOptions:()".
NSRunningApplicationPtr Launched(const std::string& application_url) {
  return std::make_shared<NSRunningApplication>(
      NSRunningApplication{application_url, ""});
}

// Runs the handler before returning, with either an application and no error or a null application
// and a file-not-found error.
void Finish(const std::string& application_url,
            const NSWorkspaceOpenHandler& completion) {
  if (Results().launch_succeeds) {
    completion(Launched(application_url), std::nullopt);
  } else {
    completion(nullptr, NSError::CocoaError(NSFileNoSuchFileError, ENOENT));
  }
}

// The synchronous counterpart of Finish(). The error is written only on failure, so on success the
// caller's object keeps whatever it held, and a null pointer means the caller does not want it.
NSRunningApplicationPtr LaunchSync(const std::string& application_url,
                                   NSError* error) {
  if (Results().launch_succeeds) {
    return Launched(application_url);
  }
  if (error) {
    *error = NSError::CocoaError(NSFileNoSuchFileError, ENOENT);
  }
  return nullptr;
}

}  // namespace

void NSRunningApplication::activate() const {
  mac::RecordCall("activateWithOptions:(" + bundle_identifier + ")");
}

NSWorkspaceOpenConfiguration NSWorkspaceOpenConfiguration::configuration() {
  mac::TouchNewerSymbol({"NSWorkspaceOpenConfiguration", 10, 15});
  return NSWorkspaceOpenConfiguration();
}

NSWorkspace& NSWorkspace::sharedWorkspace() {
  static base::NoDestructor<NSWorkspace> workspace;
  return *workspace;
}

void NSWorkspace::openURLs(const std::vector<std::string>& urls,
                           const std::string& application_url,
                           const NSWorkspaceOpenConfiguration& configuration,
                           NSWorkspaceOpenHandler completion) {
  mac::TouchNewerSymbol(
      {"openURLs:withApplicationAtURL:configuration:completionHandler:", 10,
       15});
  // Recorded before the handler runs, so any calls the handler makes come later in the record.
  mac::RecordCall(
      "openURLs:withApplicationAtURL:configuration:completionHandler:(" +
      Join(urls) + "," + application_url + "," + Describe(configuration) +
      ")");
  Finish(application_url, completion);
}

void NSWorkspace::openApplicationAtURL(
    const std::string& application_url,
    const NSWorkspaceOpenConfiguration& configuration,
    NSWorkspaceOpenHandler completion) {
  mac::TouchNewerSymbol(
      {"openApplicationAtURL:configuration:completionHandler:", 10, 15});
  mac::RecordCall("openApplicationAtURL:configuration:completionHandler:(" +
                  application_url + "," + Describe(configuration) + ")");
  Finish(application_url, completion);
}

void NSWorkspace::openURL(const std::string& url,
                          const NSWorkspaceOpenConfiguration& configuration,
                          NSWorkspaceOpenHandler completion) {
  mac::TouchNewerSymbol({"openURL:configuration:completionHandler:", 10, 15});
  mac::RecordCall("openURL:configuration:completionHandler:(" + url + ")");
  // The handler is optional here; without one the scripted result is never read.
  if (!completion) {
    return;
  }
  // Follows open_url_succeeds, not launch_succeeds, so tests can script opening a URL and
  // launching an application separately. The application handed over has an empty bundle URL, as
  // no particular one was asked for.
  if (Results().open_url_succeeds) {
    completion(Launched(""), std::nullopt);
  } else {
    completion(nullptr, NSError::CocoaError(NSFileNoSuchFileError, ENOENT));
  }
}

NSRunningApplicationPtr NSWorkspace::openURLs(
    const std::vector<std::string>& urls,
    const std::string& application_url,
    uint64_t options,
    const std::map<std::string, std::vector<std::string>>& configuration,
    NSError* error) {
  // The selector text differs from that of the overload taking a configuration object, so a record
  // shows which of the two was used.
  mac::RecordCall("openURLs:withApplicationAtURL:options:configuration:error:(" +
                  Join(urls) + "," + application_url + "," +
                  LegacyOptions(options, configuration) + ")");
  return LaunchSync(application_url, error);
}

NSRunningApplicationPtr NSWorkspace::launchApplicationAtURL(
    const std::string& application_url,
    uint64_t options,
    const std::map<std::string, std::vector<std::string>>& configuration,
    NSError* error) {
  mac::RecordCall("launchApplicationAtURL:options:configuration:error:(" +
                  application_url + "," +
                  LegacyOptions(options, configuration) + ")");
  return LaunchSync(application_url, error);
}

bool NSWorkspace::openURL(const std::string& url) {
  mac::RecordCall("openURL:(" + url + ")");
  // Shares its scripted result with the overload that takes a completion handler.
  return Results().open_url_succeeds;
}

NSImage NSWorkspace::iconForFileType(const std::string& type) {
  mac::RecordCall("iconForFileType:(" + type + ")");
  // The type goes into the name unchecked, so "public.jpeg" gives "icon:public.jpeg" at 32 by 32
  // points. iconForContentType() builds an equal image from the same identifier.
  return {"icon:" + type, {32, 32}};
}

NSImage NSWorkspace::iconForContentType(const UTType& type) {
  mac::TouchNewerSymbol({"iconForContentType:", 11, 0});
  mac::RecordCall("iconForContentType:(" + type.identifier() + ")");
  return {"icon:" + type.identifier(), {32, 32}};
}

bool NSWorkspace::setIcon(const NSImage& image, const std::string& path) {
  mac::RecordCall("setIcon:forFile:options:(" + image.name + "," + path + ")");
  // Reports success whatever results are scripted; nothing is written to the path.
  return true;
}

void NSWorkspace::setDefaultApplicationAtURLToOpenURLsWithScheme(
    const std::string& application_url,
    const std::string& scheme,
    NSWorkspaceSetDefaultHandler completion) {
  mac::TouchNewerSymbol(
      {"setDefaultApplicationAtURL:toOpenURLsWithScheme:completionHandler:",
       12, 0});
  mac::RecordCall(
      "setDefaultApplicationAtURL:toOpenURLsWithScheme:completionHandler:(" +
      application_url + "," + scheme + ")");
  // Stores the choice, so a later URLForApplicationToOpenURL() with this scheme returns this
  // application. The call takes the state lock itself and releases it before the handler runs.
  mac::SetDefaultApplicationForSchemeForTesting(scheme, application_url);
  if (completion) {
    completion(std::nullopt);
  }
}

void NSWorkspace::setDefaultApplicationAtURLToOpenContentType(
    const std::string& application_url,
    const UTType& type,
    NSWorkspaceSetDefaultHandler completion) {
  mac::TouchNewerSymbol(
      {"setDefaultApplicationAtURL:toOpenContentType:completionHandler:", 12,
       0});
  mac::RecordCall(
      "setDefaultApplicationAtURL:toOpenContentType:completionHandler:(" +
      application_url + "," + type.identifier() + ")");
  // Unlike the scheme variant, this keeps no state: the record and the handler's success are its
  // only effects.
  if (completion) {
    completion(std::nullopt);
  }
}

void NSWorkspace::setDefaultApplicationAtURLToOpenFileAtURL(
    const std::string& application_url,
    const std::string& file_url,
    NSWorkspaceSetDefaultHandler completion) {
  mac::TouchNewerSymbol(
      {"setDefaultApplicationAtURL:toOpenFileAtURL:completionHandler:", 12,
       0});
  mac::RecordCall(
      "setDefaultApplicationAtURL:toOpenFileAtURL:completionHandler:(" +
      application_url + "," + file_url + ")");
  // As with content types, the choice is recorded but not stored.
  if (completion) {
    completion(std::nullopt);
  }
}

std::vector<std::string> NSWorkspace::URLsForApplicationsWithBundleIdentifier(
    const std::string& bundle_identifier) {
  mac::TouchNewerSymbol({"URLsForApplicationsWithBundleIdentifier:", 12, 0});
  mac::RecordCall("URLsForApplicationsWithBundleIdentifier:(" +
                  bundle_identifier + ")");
  // Reads the same table that SetApplicationURLsForTesting() fills; an unregistered identifier
  // gives an empty list.
  return mac::ApplicationURLsForTesting(bundle_identifier);
}

std::string NSWorkspace::URLForApplicationToOpenURL(const std::string& url) {
  mac::RecordCall("URLForApplicationToOpenURL:(" + url + ")");
  const size_t colon = url.find(':');
  if (colon == std::string::npos) {
    return std::string();
  }
  State& state = GetState();
  std::lock_guard guard(state.lock);
  auto it = state.default_applications.find(url.substr(0, colon));
  return it == state.default_applications.end() ? std::string() : it->second;
}

std::vector<NSRunningApplicationPtr>
NSWorkspace::runningApplicationsWithBundleIdentifier(
    const std::string& bundle_identifier) {
  mac::RecordCall("runningApplicationsWithBundleIdentifier:(" +
                  bundle_identifier + ")");
  // Always one application, whether or not the identifier was registered; its bundle URL is empty.
  return {std::make_shared<NSRunningApplication>(
      NSRunningApplication{"", bundle_identifier})};
}

namespace mac {

void SetWorkspaceResultsForTesting(WorkspaceResults results) {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  // Replaces both flags together, so a field the caller leaves out returns to its default of true.
  state.results = results;
}

void SetApplicationURLsForTesting(const std::string& bundle_identifier,
                                  std::vector<std::string> urls) {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  // Replaces any earlier list for this identifier instead of adding to it.
  state.applications[bundle_identifier] = std::move(urls);
}

std::vector<std::string> ApplicationURLsForTesting(
    const std::string& bundle_identifier) {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  auto it = state.applications.find(bundle_identifier);
  // Copied while the lock is held, so later changes to the table do not affect the caller.
  return it == state.applications.end() ? std::vector<std::string>()
                                        : it->second;
}

void SetDefaultApplicationForSchemeForTesting(const std::string& scheme,
                                              const std::string& app_url) {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  // The key is the scheme without its colon, to match what URLForApplicationToOpenURL() looks up.
  state.default_applications[scheme] = app_url;
}

void ResetWorkspaceForTesting() {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  // The defaults are true, so launches and URL opens succeed again after a reset. State outlives a
  // single test, so anything left here would carry over to the next one in the process.
  state.results = {};
  state.applications.clear();
  state.default_applications.clear();
}

}  // namespace mac
