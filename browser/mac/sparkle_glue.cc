/*
 * Connects the browser to the Sparkle updater and turns the updater's callbacks into status
 * notifications. SharedSparkleGlue creates the single glue object and hands it out only if the
 * framework loaded, so the other methods can rely on su_updater_. RegisterWithSparkle makes the
 * glue the updater's delegate, after which results arrive through the Updater methods. They report
 * through UpdateStatus, which keeps the latest notification and posts it; RecentStatus and
 * AsyncOperationPending read that kept one. Where the outcome depends on the version on disk, a
 * background task reads it and the reply chooses the status.
 */
#include "browser/mac/sparkle_glue.h"

#include <utility>

#include "base/apple/bundle_locations.h"
#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/strings/strcat.h"
#include "base/strings/stringprintf.h"
#include "base/task/thread_pool.h"
#include "chrome/common/channel_info.h"
#include "components/version_info/version_info.h"
#include "content/public/common/content_switches.h"
#include "mac/foundation/ns_bundle.h"
#include "mac/foundation/property_list.h"
#include "mac/sys/statfs.h"

#ifndef TESSAL_UPDATE_HOST
#error "TESSAL_UPDATE_HOST names the appcast's host (a build setting)"
#endif

namespace {

constexpr char kSparkleFrameworkName[] = "Sparkle.framework";
constexpr char kSUUpdaterClassName[] = "SUUpdater";

// decided with an empty glue means that loading was tried and failed. Later calls then return null
// without trying again.
struct SharedState {
  bool decided = false;
  std::unique_ptr<SparkleGlue> glue;
};

// Built on first use and never destroyed, so no destructor runs for it at exit.
SharedState& Shared() {
  static base::NoDestructor<SharedState> state;
  return *state;
}

std::string AppcastItemDescription(const SUAppcastItem& item) {
  return base::StringPrintf("AppcastItem(Date: %s, Version: %s)",
                            item.DateString().c_str(),
                            item.DisplayVersionString().c_str());
}

// The version of the bundle on disk: the update's when the framework said
// it installs one on quit, else the bundle's short version when it is text.
std::optional<std::string> ReadInstalledVersion(
    bool update_successfully_installed,
    std::string new_version,
    base::FilePath app_path) {
  if (update_successfully_installed) {
    return new_version;
  }
  // Reads a file, so this must stay off the main thread; the caller posts it with MayBlock. A
  // missing or unreadable list gives no version, which the reply treats as up to date.
  std::optional<base::Value::Dict> info = mac::DictionaryWithContentsOfFile(
      app_path.Append("Contents").Append("Info.plist"));
  if (!info) {
    return std::nullopt;
  }
  const std::string* version = info->FindString("CFBundleShortVersionString");
  if (!version) {
    return std::nullopt;
  }
  return *version;
}

}  // namespace

// static
SparkleGlue* SparkleGlue::SharedSparkleGlue() {
  SharedState& shared = Shared();
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  // A switch gives null when no glue was made before and does not set decided. The next two checks
  // leave it unset too, so a later call looks at the bundle again.
  if (command_line.HasSwitch(switches::kDisablePelvaUpdate) ||
      command_line.HasSwitch(switches::kTestType) || shared.decided) {
    return shared.glue.get();
  }

  NSBundle* app_bundle = NSBundle::MainBundle();
  const base::FilePath& app_path = app_bundle->BundlePath();
  if (!app_path.MatchesFinalExtension(".app")) {
    return nullptr;
  }
  if (!app_bundle->ObjectForInfoDictionaryKey("CFBundleVersion")) {
    LOG(WARNING) << "pelva update: no Info.plist with a CFBundleVersion in "
                 << app_path;
    return nullptr;
  }

  // From here the answer is final for the process, whether or not the framework loads.
  shared.decided = true;
  std::unique_ptr<SparkleGlue> glue(new SparkleGlue(app_path));
  if (glue->LoadSparkleFramework()) {
    shared.glue = std::move(glue);
  } else {
    VLOG(0) << "pelva update: Failed to load sparkle framework";
  }
  return shared.glue.get();
}

// static
void SparkleGlue::ResetForTesting() {
  SharedState& shared = Shared();
  // The updater is shared and may outlive the glue, so its delegate is cleared before the glue is
  // destroyed. It is left alone when it is some other object.
  if (shared.glue && shared.glue->su_updater_ &&
      shared.glue->su_updater_->Delegate() == shared.glue.get()) {
    shared.glue->su_updater_->SetDelegate(nullptr);
  }
  shared.glue.reset();
  shared.decided = false;
}

SparkleGlue::SparkleGlue(base::FilePath app_path)
    : app_path_(std::move(app_path)) {}

SparkleGlue::~SparkleGlue() = default;

bool SparkleGlue::LoadSparkleFramework() {
  // An application on a read-only volume, such as a mounted disk image, cannot be replaced in
  // place, so the framework is not loaded at all.
  if (app_path_.empty() || IsOnReadOnlyFilesystem()) {
    return false;
  }
  std::unique_ptr<NSBundle> framework_bundle =
      NSBundle::BundleWithPath(base::apple::FrameworkBundlePath());
  if (!framework_bundle) {
    return false;
  }
  // Sparkle lies among the private frameworks of the browser's own framework, not directly in the
  // application bundle, so that bundle has to be found first.
  std::unique_ptr<NSBundle> sparkle = NSBundle::BundleWithPath(
      framework_bundle->PrivateFrameworksPath().Append(kSparkleFrameworkName));
  if (!sparkle || !sparkle->Load()) {
    return false;
  }
  const NSBundleClass* updater_class = sparkle->ClassNamed(kSUUpdaterClassName);
  if (!updater_class) {
    return false;
  }
  // A newly loaded updater has no delegate from this object yet, so registration has to run for
  // it.
  registered_ = false;
  su_updater_ = static_cast<SUUpdater*>(updater_class->shared_instance());
  return su_updater_ != nullptr;
}

bool SparkleGlue::IsOnReadOnlyFilesystem() const {
  struct statfs info;
  if (mac::Statfs(app_path_.value().c_str(), &info) != 0) {
    PLOG(ERROR) << "statfs";
    // Updating may still work; let the framework find out.
    return false;
  }
  return (info.f_flags & mac::kMountReadOnly) != 0;
}

void SparkleGlue::RegisterWithSparkle() {
  if (registered_) {
    return;
  }
  // While this status stands AsyncOperationPending is true, so an observer that calls
  // CheckForUpdates during registration has no effect.
  UpdateStatus(kAutoupdateRegistering, std::string(), std::string());
  registered_ = true;
  // The delegate is set before automatic checks are turned on, so that the feed address and the
  // results of those checks go through this object.
  su_updater_->SetDelegate(this);
  su_updater_->SetUpdateCheckInterval(kSparkleUpdateCheckIntervalSeconds);
  su_updater_->SetAutomaticallyDownloadsUpdates(true);
  // Checks without downloads would only nag; the framework refuses
  // automatic downloads where the application cannot replace itself.
  if (su_updater_->AutomaticallyDownloadsUpdates()) {
    su_updater_->SetAutomaticallyChecksForUpdates(true);
  }
  UpdateStatus(kAutoupdateRegistered, std::string(), std::string());
}

void SparkleGlue::CheckForUpdates() {
  if (AsyncOperationPending()) {
    return;
  }
  // Posted before the updater is called. A second call then returns at the check above until a
  // callback reports a status that is not pending.
  UpdateStatus(kAutoupdateChecking, std::string(), std::string());
  su_updater_->CheckForUpdatesInBackgroundWithoutUi();
}

void SparkleGlue::CheckForUpdatesInBackground() {
  // Unlike CheckForUpdates, this neither looks for a pending operation nor posts a status of its
  // own; the status changes when the callbacks arrive.
  su_updater_->CheckForUpdatesInBackgroundWithoutUi();
}

void SparkleGlue::Relaunch() {
  su_updater_->Driver()->InstallWithToolAndRelaunch(
      /*relaunch=*/true, /*displaying_user_interface=*/false);
}

const NSNotification* SparkleGlue::RecentNotification() const {
  // Null until the first status. The pointer refers to the kept notification, which the next
  // UpdateStatus overwrites, so callers should not hold on to it.
  return recent_notification_ ? &*recent_notification_ : nullptr;
}

int SparkleGlue::RecentStatus() const {
  if (!recent_notification_) {
    return kAutoupdateNone;
  }
  return recent_notification_->UserInfo()
      .FindInt(kAutoupdateStatusStatus)
      .value_or(kAutoupdateNone);
}

bool SparkleGlue::AsyncOperationPending() const {
  const int status = RecentStatus();
  // Available is not among these: an update that was found but is not yet being fetched does not
  // block another check.
  return status == kAutoupdateRegistering || status == kAutoupdateChecking ||
         status == kAutoupdateInstalling;
}

void SparkleGlue::DetermineUpdateStatusAsync() {
  // The task gets copies: the glue's fields belong to the main thread.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&ReadInstalledVersion, update_successfully_installed_,
                     new_version_, app_path_),
      base::BindOnce(&SparkleGlue::DetermineUpdateStatusForVersion,
                     weak_ptr_factory_.GetWeakPtr()));
}

// Compares the version on disk with the running one. If 3.0.1 is running and the bundle says
// 3.0.2, the application was replaced underneath this process and the status is Installed with
// 3.0.2. The test is for inequality, so an older bundle counts as installed too. With no readable
// version the status is Current, with the running version.
void SparkleGlue::DetermineUpdateStatusForVersion(
    std::optional<std::string> version) {
  if (update_successfully_installed_) {
    UpdateStatus(kAutoupdateInstalled, version.value_or(std::string()),
                 std::string());
    return;
  }
  const std::string& running = version_info::GetVersionNumber();
  if (!version) {
    UpdateStatus(kAutoupdateCurrent, running, std::string());
  } else if (*version == running) {
    UpdateStatus(kAutoupdateCurrent, *version, std::string());
  } else {
    UpdateStatus(kAutoupdateInstalled, *version, std::string());
  }
}

void SparkleGlue::UpdateStatus(AutoupdateStatus status,
                               const std::string& version,
                               const std::string& error) {
  base::Value::Dict user_info;
  user_info.Set(kAutoupdateStatusStatus, static_cast<int>(status));
  // Empty texts are left out, so observers have to allow for a missing version or error key.
  if (!version.empty()) {
    user_info.Set(kAutoupdateStatusVersion, version);
  }
  if (!error.empty()) {
    user_info.Set(kAutoupdateStatusErrorMessages, error);
  }
  // Observers may post the next status while this one is delivered, so the
  // centre gets a notification of its own rather than the kept one.
  NSNotification notification(kAutoupdateStatusNotification, this,
                              std::move(user_info));
  // Stored before posting, so an observer that asks for RecentStatus while it is being notified
  // gets the new status and not the previous one.
  recent_notification_ = notification;
  NSNotificationCenter::DefaultCenter()->PostNotification(notification);
}

void SparkleGlue::UpdaterDidFinishLoadingAppcast(SUUpdater* updater,
                                                 const SUAppcast& appcast) {
  VLOG(0) << "pelva update: did finish loading appcast";
  UpdateStatus(kAutoupdateChecking, std::string(), std::string());
}

void SparkleGlue::UpdaterDidFindValidUpdate(SUUpdater* updater,
                                            const SUAppcastItem& item) {
  VLOG(0) << "pelva update: did find valid update with "
          << AppcastItemDescription(item);
  // Kept for later: if the update is to be installed on quit, ReadInstalledVersion returns this
  // text instead of reading the bundle.
  new_version_ = item.DisplayVersionString();
  UpdateStatus(kAutoupdateAvailable, new_version_, std::string());
}

void SparkleGlue::UpdaterDidNotFindUpdate(SUUpdater* updater) {
  VLOG(0) << "pelva update: did not find update";
  // Finding no update does not settle that the running version is the one on disk, so the bundle
  // is read before Current or Installed is reported.
  DetermineUpdateStatusAsync();
}

void SparkleGlue::UpdaterWillDownloadUpdate(SUUpdater* updater,
                                            const SUAppcastItem& item,
                                            const NSURLRequest* request) {
  VLOG(0) << "pelva update: willDownloadUpdate with "
          << AppcastItemDescription(item);
  // Installing covers the download as well, so CheckForUpdates is held back from this point until
  // a final status arrives.
  UpdateStatus(kAutoupdateInstalling, std::string(), std::string());
}

void SparkleGlue::UpdaterFailedToDownloadUpdate(SUUpdater* updater,
                                                const SUAppcastItem& item,
                                                const NSError& error) {
  VLOG(0) << "pelva update: failed to download update with "
          << AppcastItemDescription(item) << " with error - "
          << error.description();
  UpdateStatus(kAutoupdateInstallFailed, std::string(),
               error.localizedDescription());
}

void SparkleGlue::UserDidCancelDownload(SUUpdater* updater) {
  VLOG(0) << "pelva update: user did cancel download";
  // Cancelling must end the pending Installing status. It is reported as a failure without a
  // message, which tells it apart from a failed download that has an error text.
  UpdateStatus(kAutoupdateInstallFailed, std::string(), std::string());
}

void SparkleGlue::UpdaterWillInstallUpdate(SUUpdater* updater,
                                           const SUAppcastItem& item) {
  VLOG(0) << "pelva update: will install update with "
          << AppcastItemDescription(item);
  UpdateStatus(kAutoupdateInstalling, std::string(), std::string());
}

void SparkleGlue::UpdaterWillInstallUpdateOnQuit(SUUpdater* updater,
                                                 const SUAppcastItem& item,
                                                 NSInvocation* invocation) {
  VLOG(0) << "pelva update: will install update on quit with "
          << AppcastItemDescription(item);
  // Set before the task is posted, because the task gets a copy of the flag. Outside the
  // constructor nothing here clears it, so from now on each version lookup ends in Installed.
  update_successfully_installed_ = true;
  DetermineUpdateStatusAsync();
}

void SparkleGlue::UpdaterDidAbortWithError(SUUpdater* updater,
                                           const NSError& error) {
  VLOG(0) << "pelva update: did abort with error: "
          << error.localizedDescription();
  // For this code the kept status stays as it is and observers hear nothing.
  if (error.code == kSparkleErrorNotReported) {
    return;
  }
  // The error code tells the phase: codes below the first install error belong to the check, that
  // code and those above it to the installation.
  UpdateStatus(error.code < kSparkleFirstInstallErrorCode
                   ? kAutoupdateCheckFailed
                   : kAutoupdateInstallFailed,
               std::string(), error.localizedDescription());
}

std::string SparkleGlue::FeedURLStringForUpdater(SUUpdater* updater) {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  // The switch replaces the whole address, so neither host nor channel is used with it.
  if (command_line.HasSwitch(switches::kUpdateFeedURL)) {
    return command_line.GetSwitchValueASCII(switches::kUpdateFeedURL);
  }
  std::string channel = chrome::GetChannelName();
  // An empty channel name becomes "release" and then "stable", so the path ends in
  // /stable/appcast.xml. A name such as "beta" passes both tests unchanged and gives
  // /beta/appcast.xml.
  if (channel.empty()) {
    channel = "release";
  }
  if (channel == "release") {
    channel = "stable";
  }
  return base::StrCat(
      {"https://", TESSAL_UPDATE_HOST, "/", channel, "/appcast.xml"});
}
