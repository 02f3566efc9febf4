// The glue to the application updater framework: one process-wide object
// that decides whether the application can update itself, configures the
// framework (feed, check interval, automatic downloads), answers its
// delegate calls and turns all that happens into status notifications
// (kAutoupdateStatusNotification on the default notification centre, the
// glue as sender) for the About page and other views. It also relaunches
// into an installed update.
//
//   if (SparkleGlue* glue = SparkleGlue::SharedSparkleGlue()) {
//     glue->RegisterWithSparkle();
//     glue->CheckForUpdates();
//   }
//
// There is no glue (SharedSparkleGlue() is null) with the switches
// "disable-pelva-update" or "test-type", outside an application bundle with
// a version, on a read-only volume, or when the framework does not load.
//
// Threading: main thread, where the framework also calls its delegate. Only
// the read of the installed version runs on the thread pool.

#ifndef BROWSER_MAC_SPARKLE_GLUE_H_
#define BROWSER_MAC_SPARKLE_GLUE_H_

#include <memory>
#include <optional>
#include <string>

#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "mac/foundation/ns_notification_center.h"
#include "mac/sparkle/su_updater.h"

namespace switches {

// No application updates in this run.
inline constexpr char kDisablePelvaUpdate[] = "disable-pelva-update";
// The appcast's address in place of the channel's, used as given.
inline constexpr char kUpdateFeedURL[] = "update-feed-url";

}  // namespace switches

// The name of the glue's status notifications and the keys of their user
// info: "status" always, "version" and "errormessages" only when not empty.
inline constexpr char kAutoupdateStatusNotification[] =
    "AutoupdateStatusNotification";
inline constexpr char kAutoupdateStatusStatus[] = "status";
inline constexpr char kAutoupdateStatusVersion[] = "version";
inline constexpr char kAutoupdateStatusErrorMessages[] = "errormessages";

// The statuses the glue posts.
enum AutoupdateStatus {
  kAutoupdateNone = 0,
  kAutoupdateRegistering = 1,
  kAutoupdateRegistered = 2,
  // A user-asked check started, or the appcast was loaded.
  kAutoupdateChecking = 3,
  // The bundle on disk is the running version.
  kAutoupdateCurrent = 4,
  kAutoupdateAvailable = 5,
  // Downloading or installing.
  kAutoupdateInstalling = 6,
  // A newer version waits for a relaunch.
  kAutoupdateInstalled = 7,
  kAutoupdateRegisterFailed = 10,
  kAutoupdateCheckFailed = 11,
  kAutoupdateInstallFailed = 12,
};

// The check interval given to the framework: three hours.
inline constexpr double kSparkleUpdateCheckIntervalSeconds = 10800;
// The framework's abort code that is not reported.
inline constexpr int kSparkleErrorNotReported = 1001;
// Abort codes from here on are install failures; below, check failures.
inline constexpr int kSparkleFirstInstallErrorCode = 2000;

class SparkleGlue : public SUUpdaterDelegate {
 public:
  // The shared glue, or null (see above). The decision is taken once an
  // application bundle with a version is found; outside one the check runs
  // again on every call.
  static SparkleGlue* SharedSparkleGlue();

  SparkleGlue(const SparkleGlue&) = delete;
  SparkleGlue& operator=(const SparkleGlue&) = delete;
  ~SparkleGlue() override;

  // Configures the framework; runs once (statuses 1 then 2).
  void RegisterWithSparkle();
  // A user-asked check: status 3 and a background check, unless an
  // operation is pending.
  void CheckForUpdates();
  // A check without a status.
  void CheckForUpdatesInBackground();
  // Installs the downloaded update and relaunches, without user interface.
  void Relaunch();

  // The last notification posted; null before the first.
  const NSNotification* RecentNotification() const;
  // Its status; kAutoupdateNone when there is none.
  int RecentStatus() const;
  // While the last status is 1, 3 or 6.
  bool AsyncOperationPending() const;

  // Reads the installed version on a may-block pool task, then posts 4 or
  // 7 from the main sequence.
  void DetermineUpdateStatusAsync();

  // Posts a status notification; `version` and `error` go with it when not
  // empty.
  void UpdateStatus(AutoupdateStatus status,
                    const std::string& version,
                    const std::string& error);

  // SUUpdaterDelegate:
  void UpdaterDidFinishLoadingAppcast(SUUpdater* updater,
                                      const SUAppcast& appcast) override;
  void UpdaterDidFindValidUpdate(SUUpdater* updater,
                                 const SUAppcastItem& item) override;
  void UpdaterDidNotFindUpdate(SUUpdater* updater) override;
  void UpdaterWillDownloadUpdate(SUUpdater* updater,
                                 const SUAppcastItem& item,
                                 const NSURLRequest* request) override;
  void UpdaterFailedToDownloadUpdate(SUUpdater* updater,
                                     const SUAppcastItem& item,
                                     const NSError& error) override;
  void UserDidCancelDownload(SUUpdater* updater) override;
  void UpdaterWillInstallUpdate(SUUpdater* updater,
                                const SUAppcastItem& item) override;
  void UpdaterWillInstallUpdateOnQuit(SUUpdater* updater,
                                      const SUAppcastItem& item,
                                      NSInvocation* invocation) override;
  void UpdaterDidAbortWithError(SUUpdater* updater,
                                const NSError& error) override;
  // "https://<update host>/<channel>/appcast.xml", or the switch
  // "update-feed-url" as given.
  std::string FeedURLStringForUpdater(SUUpdater* updater) override;

  // Forgets the decision and the glue, so that the next SharedSparkleGlue()
  // decides afresh.
  static void ResetForTesting();

 private:
  explicit SparkleGlue(base::FilePath app_path);

  // Loads the framework from the framework bundle's private frameworks and
  // keeps its updater; false when the application path is empty, on a
  // read-only volume or when the framework does not load.
  bool LoadSparkleFramework();
  bool IsOnReadOnlyFilesystem() const;
  void DetermineUpdateStatusForVersion(std::optional<std::string> version);

  SUUpdater* su_updater_ = nullptr;
  const base::FilePath app_path_;
  bool registered_ = false;
  std::string new_version_;
  std::optional<NSNotification> recent_notification_;
  bool update_successfully_installed_ = false;

  base::WeakPtrFactory<SparkleGlue> weak_ptr_factory_{this};
};

#endif  // BROWSER_MAC_SPARKLE_GLUE_H_
