// The About page's updater on macOS: it drives the application updater's
// glue (browser/mac/sparkle_glue.h) and turns the glue's status
// notifications into the page's states. One per About page; its observer
// receives the glue's notifications for as long as it lives, and they reach
// the page once a check request has left a status callback.
//
//   std::unique_ptr<VersionUpdater> updater = VersionUpdater::Create(contents);
//   updater->CheckForUpdate(on_status, base::DoNothing());
//
// Threading: main thread, where the glue posts its notifications.

#ifndef BROWSER_UI_WEBUI_HELP_VERSION_UPDATER_MAC_H_
#define BROWSER_UI_WEBUI_HELP_VERSION_UPDATER_MAC_H_

#include <memory>

#include "base/values.h"
#include "chrome/browser/ui/webui/help/version_updater.h"
#include "mac/foundation/ns_notification_center.h"

class VersionUpdaterMac;

// Passes every status notification of the glue, from any sender, to its
// updater, from construction to destruction.
class KeystoneObserver {
 public:
  // `updater` must outlive the observer.
  explicit KeystoneObserver(VersionUpdaterMac* updater);
  KeystoneObserver(const KeystoneObserver&) = delete;
  KeystoneObserver& operator=(const KeystoneObserver&) = delete;
  ~KeystoneObserver();

  void HandleStatusNotification(const NSNotification& notification);

 private:
  VersionUpdaterMac* const updater_;
};

class VersionUpdaterMac : public VersionUpdater {
 public:
  VersionUpdaterMac();
  VersionUpdaterMac(const VersionUpdaterMac&) = delete;
  VersionUpdaterMac& operator=(const VersionUpdaterMac&) = delete;
  ~VersionUpdaterMac() override;

  // VersionUpdater:
  // Without a glue the page gets DISABLED at once; while the glue is busy or
  // waits for a relaunch, where things stand; otherwise a check starts.
  void CheckForUpdate(StatusCallback status_callback,
                      PromoteCallback promote_callback) override;
  void PromoteUpdater() override;

  // The user info of one status notification of the glue.
  void UpdateStatus(const base::Value::Dict& user_info);

 private:
  StatusCallback status_callback_;
  std::unique_ptr<KeystoneObserver> keystone_observer_;
};

// The platform's version-updater factory on macOS.
std::unique_ptr<VersionUpdater> CreateVersionUpdaterMac(
    content::WebContents* web_contents);

#endif  // BROWSER_UI_WEBUI_HELP_VERSION_UPDATER_MAC_H_
