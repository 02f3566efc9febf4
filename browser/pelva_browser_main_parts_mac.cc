/*
 * Hooks the macOS-only steps, the user data backup and the updater's registration, into the
 * start-up sequence. Each override also runs the step of the shared parts through the macOS
 * template, so dropping that call would lose the work of both bases.
 */
#include "browser/pelva_browser_main_parts_mac.h"

#include <utility>

#include "browser/mac/pelva_profile_backup.h"
#include "browser/mac/sparkle_glue.h"
#include "chrome/browser/startup_data.h"

PelvaBrowserMainPartsMac::PelvaBrowserMainPartsMac(
    bool is_integration_test,
    std::unique_ptr<StartupData> startup_data)
    : ChromeBrowserMainPartsMac<PelvaBrowserMainParts>(
          is_integration_test,
          std::move(startup_data)) {}

PelvaBrowserMainPartsMac::~PelvaBrowserMainPartsMac() = default;

int PelvaBrowserMainPartsMac::PreEarlyInitialization() {
  // Before the browser-process object and any profile exist.
  BackUpUserDataDirOnce();
  // The platform's result code is passed on unchanged; the backup has no say in it.
  return ChromeBrowserMainPartsMac<
      PelvaBrowserMainParts>::PreEarlyInitialization();
}

void PelvaBrowserMainPartsMac::PreCreateMainMessageLoop() {
  ChromeBrowserMainPartsMac<PelvaBrowserMainParts>::PreCreateMainMessageLoop();
  RegisterSparkleAtStartup();
}

void PelvaBrowserMainPartsMac::RegisterSparkleAtStartup() {
  // Without a glue (updates off, not an application bundle, no framework)
  // there is nothing to register.
  if (SparkleGlue* glue = SparkleGlue::SharedSparkleGlue()) {
    glue->RegisterWithSparkle();
  }
}

// Adds nothing of its own; the call keeps the sync notices of PelvaBrowserMainParts starting on
// macOS.
void PelvaBrowserMainPartsMac::PostProfileInit(Profile* profile,
                                               bool is_initial_profile) {
  ChromeBrowserMainPartsMac<PelvaBrowserMainParts>::PostProfileInit(
      profile, is_initial_profile);
}
