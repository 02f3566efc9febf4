/*
 * Works out from the program's file name, its switches and one environment variable how the
 * process was launched. The bundle step changes nothing.
 */
#include "chrome/app/chrome_main_mac.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "base/apple/bundle_locations.h"
#include "base/command_line.h"
#include "content/public/common/content_switches.h"

namespace chrome {
namespace {

constexpr std::string_view kAlertsSuffix = " (Alerts)";
constexpr char kExamKioskBundleId[] = "org.safeexambrowser.SafeExamBrowser";

}  // namespace

void SetUpBundleOverrides() {
  // The default (the loaded framework's directory) is right for this layout.
}

bool IsAlertsHelperLaunchedViaNotificationAction() {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  const std::string name = command_line.GetProgram().BaseName().value();
  // Both tests count: a child process of the same helper carries a process type and is turned
  // down.
  return name.ends_with(kAlertsSuffix) &&
         !command_line.HasSwitch(switches::kProcessType);
}

bool IsLaunchedByExamKiosk() {
  const char* bundle_id = std::getenv("__CFBundleIdentifier");
  // getenv returns null for an unset variable, and a string_view must not be built from null.
  return bundle_id && std::string_view(bundle_id) == kExamKioskBundleId;
}

}  // namespace chrome
