// The settings page's sync-setup handler: it answers "SyncSetupGetSyncStatus"
// with the sync status dictionary and, while the page may be called, sends
// "sync-status-changed" with it whenever the sync service changes. An
// embedder adds its own keys to the dictionary through the status hook,
// which runs for a profile with a sync service right after the platform's
// "firstSetupInProgress", so a key it writes again replaces the platform's.
//
//   settings::PeopleHandler::SetSyncStatusHook(&AddMyKeys);
//   web_ui->AddMessageHandler(
//       std::make_unique<settings::PeopleHandler>(profile));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_PEOPLE_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_PEOPLE_HANDLER_H_

#include "base/scoped_observation.h"
#include "base/values.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "components/sync/service/sync_service_impl.h"
#include "components/sync/service/sync_service_observer.h"

class Profile;

namespace settings {

inline constexpr char kSyncSetupGetSyncStatusMessage[] =
    "SyncSetupGetSyncStatus";
inline constexpr char kSyncStatusChangedEvent[] = "sync-status-changed";

class PeopleHandler : public SettingsPageUIHandler,
                      public syncer::SyncServiceObserver {
 public:
  // Adds keys to `status`; `sync_service` is the profile's (never null).
  using SyncStatusHook = void (*)(Profile* profile,
                                  syncer::SyncServiceImpl* sync_service,
                                  base::Value::Dict& status);
  // Null removes the hook.
  static void SetSyncStatusHook(SyncStatusHook hook);

  // `profile` outlives the handler.
  explicit PeopleHandler(Profile* profile);
  ~PeopleHandler() override;

  void RegisterMessages() override;

  // The status of sync for the page; empty for a guest profile.
  base::Value::Dict GetSyncStatusDictionary() const;

  // syncer::SyncServiceObserver:
  void OnStateChanged(syncer::SyncServiceImpl* sync) override;
  void OnSyncShutdown(syncer::SyncServiceImpl* sync) override;

 protected:
  void OnJavascriptAllowed() override;
  void OnJavascriptDisallowed() override;

 private:
  // The profile's service, built on first use; null without one.
  syncer::SyncServiceImpl* GetSyncService() const;
  void HandleGetSyncStatus(const base::Value::List& args);

  Profile* const profile_;
  base::ScopedObservation<syncer::SyncServiceImpl, syncer::SyncServiceObserver>
      sync_service_observation_{this};
};

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_PEOPLE_HANDLER_H_
