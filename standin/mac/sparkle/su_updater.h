// The stood-in update framework: the updater object, its delegate, appcast
// items and the driver that installs. It is a model that records every call
// (mac::RecordedCalls(), as "SUUpdater.<Method>(<arguments>)") and keeps the
// settings it is given. It never fetches a feed, downloads, verifies or runs
// anything: a check only records that it was asked. Tests play the
// framework's side by calling the delegate's methods themselves, with
// appcast items and errors of their choosing, on the main thread.
//
//   SUUpdater* updater = SUUpdater::SharedUpdater();
//   updater->SetDelegate(glue);
//   updater->Delegate()->UpdaterDidFindValidUpdate(
//       updater, SUAppcastItem("Mon, 01 Jan 2024", "1.2.3"));
//
// The shared updater is reached through the loaded framework bundle
// (NSBundle::ClassNamed("SUUpdater"), mac/foundation/ns_bundle.h).
//
// Threading: main thread.

#ifndef STANDIN_MAC_SPARKLE_SU_UPDATER_H_
#define STANDIN_MAC_SPARKLE_SU_UPDATER_H_

#include <memory>
#include <string>

#include "mac/foundation/ns_error.h"
#include "mac/foundation/ns_object.h"

class NSInvocation;
class NSURLRequest;
class SUUpdater;

// The feed the framework read; the system only learns that it was read.
class SUAppcast {};

// One release of the feed.
class SUAppcastItem {
 public:
  SUAppcastItem(std::string date_string, std::string display_version_string)
      : date_string_(std::move(date_string)),
        display_version_string_(std::move(display_version_string)) {}

  const std::string& DateString() const { return date_string_; }
  const std::string& DisplayVersionString() const {
    return display_version_string_;
  }

 private:
  std::string date_string_;
  std::string display_version_string_;
};

// The calls the framework makes into the application. Every method has an
// empty default, as the framework's optional delegate methods do.
class SUUpdaterDelegate {
 public:
  virtual ~SUUpdaterDelegate() = default;

  virtual void UpdaterDidFinishLoadingAppcast(SUUpdater* updater,
                                              const SUAppcast& appcast) {}
  virtual void UpdaterDidFindValidUpdate(SUUpdater* updater,
                                         const SUAppcastItem& item) {}
  virtual void UpdaterDidNotFindUpdate(SUUpdater* updater) {}
  // `request` may be null.
  virtual void UpdaterWillDownloadUpdate(SUUpdater* updater,
                                         const SUAppcastItem& item,
                                         const NSURLRequest* request) {}
  virtual void UpdaterFailedToDownloadUpdate(SUUpdater* updater,
                                             const SUAppcastItem& item,
                                             const NSError& error) {}
  virtual void UserDidCancelDownload(SUUpdater* updater) {}
  virtual void UpdaterWillInstallUpdate(SUUpdater* updater,
                                        const SUAppcastItem& item) {}
  // `invocation` (may be null) would install at once; the system does not
  // use it.
  virtual void UpdaterWillInstallUpdateOnQuit(SUUpdater* updater,
                                              const SUAppcastItem& item,
                                              NSInvocation* invocation) {}
  virtual void UpdaterDidAbortWithError(SUUpdater* updater,
                                        const NSError& error) {}
  // The feed's address; empty leaves the framework's own.
  virtual std::string FeedURLStringForUpdater(SUUpdater* updater) {
    return std::string();
  }
};

// The driver of the update under way.
class SUUpdateDriver {
 public:
  // Records "SUUpdateDriver.InstallWithToolAndRelaunch(<relaunch>,
  // <displaying_user_interface>)"; installs and relaunches nothing.
  void InstallWithToolAndRelaunch(bool relaunch,
                                  bool displaying_user_interface);
};

class SUUpdater : public NSObject {
 public:
  // The process's updater, made on first use.
  static SUUpdater* SharedUpdater();

  SUUpdater(const SUUpdater&) = delete;
  SUUpdater& operator=(const SUUpdater&) = delete;
  ~SUUpdater() override;

  // Not owned; must outlive its use by the updater or be replaced.
  void SetDelegate(SUUpdaterDelegate* delegate);
  SUUpdaterDelegate* Delegate() const { return delegate_; }
  void SetUpdateCheckInterval(double seconds);
  double UpdateCheckInterval() const { return update_check_interval_; }
  // Turning automatic downloads on can be refused (as the framework does
  // where the application cannot replace itself): see
  // SetRefusesAutomaticDownloadsForTesting().
  void SetAutomaticallyDownloadsUpdates(bool on);
  bool AutomaticallyDownloadsUpdates();
  void SetAutomaticallyChecksForUpdates(bool on);
  bool AutomaticallyChecksForUpdates() const { return automatically_checks_; }
  // Records the request and does nothing else.
  void CheckForUpdatesInBackgroundWithoutUi();
  SUUpdateDriver* Driver();

  // Forgets the shared updater and its settings.
  static void ResetSharedUpdaterForTesting();
  void SetRefusesAutomaticDownloadsForTesting(bool refuses) {
    refuses_automatic_downloads_ = refuses;
  }

 private:
  SUUpdater();

  SUUpdaterDelegate* delegate_ = nullptr;
  double update_check_interval_ = 0;
  bool automatically_downloads_ = false;
  bool automatically_checks_ = false;
  bool refuses_automatic_downloads_ = false;
  SUUpdateDriver driver_;
};

#endif  // STANDIN_MAC_SPARKLE_SU_UPDATER_H_
