/*
 * Models the updater as settings plus a call log: the recorded methods note their name and
 * arguments through mac::RecordCall() before they act. One shared instance sits in a static slot,
 * is created on first request and lasts until a test resets it.
 */
#include "mac/sparkle/su_updater.h"

#include "base/no_destructor.h"
#include "base/strings/string_number_conversions.h"
#include "mac/os_version.h"

namespace {

std::unique_ptr<SUUpdater>& SharedSlot() {
  // The slot itself is not destroyed at exit; resetting the pointer inside it does delete the
  // updater.
  static base::NoDestructor<std::unique_ptr<SUUpdater>> updater;
  return *updater;
}

const char* BoolText(bool value) {
  return value ? "true" : "false";
}

}  // namespace

void SUUpdateDriver::InstallWithToolAndRelaunch(
    bool relaunch,
    bool displaying_user_interface) {
  mac::RecordCall(std::string("SUUpdateDriver.InstallWithToolAndRelaunch(") +
                  BoolText(relaunch) + ", " +
                  BoolText(displaying_user_interface) + ")");
}

SUUpdater::SUUpdater() = default;
SUUpdater::~SUUpdater() = default;

// static
SUUpdater* SUUpdater::SharedUpdater() {
  mac::RecordCall("SUUpdater.SharedUpdater()");
  std::unique_ptr<SUUpdater>& slot = SharedSlot();
  if (!slot) {
    // The constructor is private, so std::make_unique could not call it.
    slot.reset(new SUUpdater());
  }
  return slot.get();
}

// static
void SUUpdater::ResetSharedUpdaterForTesting() {
  // Pointers obtained earlier from SharedUpdater() or Driver() dangle after this; the next
  // SharedUpdater() starts with default settings.
  SharedSlot().reset();
}

void SUUpdater::SetDelegate(SUUpdaterDelegate* delegate) {
  mac::RecordCall(std::string("SUUpdater.SetDelegate(") +
                  (delegate ? "delegate" : "null") + ")");
  delegate_ = delegate;
}

void SUUpdater::SetUpdateCheckInterval(double seconds) {
  mac::RecordCall("SUUpdater.SetUpdateCheckInterval(" +
                  base::NumberToString(seconds) + ")");
  update_check_interval_ = seconds;
}

void SUUpdater::SetAutomaticallyDownloadsUpdates(bool on) {
  mac::RecordCall(std::string("SUUpdater.SetAutomaticallyDownloadsUpdates(") +
                  BoolText(on) + ")");
  // A refusal is silent: the setting ends up false, and the caller finds out only by reading it
  // back. The refusal flag is consulted only here, so setting it later does not turn off downloads
  // already enabled.
  automatically_downloads_ = on && !refuses_automatic_downloads_;
}

bool SUUpdater::AutomaticallyDownloadsUpdates() {
  // This getter leaves a record, unlike the inline ones in the class, so reading it adds to the
  // call counts.
  mac::RecordCall("SUUpdater.AutomaticallyDownloadsUpdates()");
  return automatically_downloads_;
}

void SUUpdater::SetAutomaticallyChecksForUpdates(bool on) {
  mac::RecordCall(std::string("SUUpdater.SetAutomaticallyChecksForUpdates(") +
                  BoolText(on) + ")");
  automatically_checks_ = on;
}

void SUUpdater::CheckForUpdatesInBackgroundWithoutUi() {
  mac::RecordCall("SUUpdater.CheckForUpdatesInBackgroundWithoutUi()");
}

SUUpdateDriver* SUUpdater::Driver() {
  mac::RecordCall("SUUpdater.Driver()");
  return &driver_;
}
