// The settings page's Widevine switch. It shows and changes the browser's
// opt-in ("pelva.widevine_opted_in") and tells the page whether a relaunch
// is due: the value read when the page was built is the reference, so a page
// open across a change made elsewhere still tells it, and a page opened after
// the change (before a relaunch) does not.
//
//   web_ui->AddMessageHandler(std::make_unique<WidevineSettingsHandler>(
//       local_state->GetBoolean(kWidevineOptedIn)));
//
// Messages: "getRestartNeeded" (callback id) and "isWidevineEnabled"
// (callback id) resolve with a boolean; "setWidevineEnabled" (enable) has no
// answer. Each change of the opt-in fires "widevine-enabled-changed" and then
// "pelva-needs-restart-changed" while the page may be called. A message with
// another count or kind of arguments does nothing.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_WIDEVINE_SETTINGS_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_WIDEVINE_SETTINGS_HANDLER_H_

#include "base/values.h"
#include "components/prefs/pref_change_registrar.h"
#include "content/public/browser/web_ui_message_handler.h"

inline constexpr char kGetRestartNeededMessage[] = "getRestartNeeded";
inline constexpr char kSetWidevineEnabledMessage[] = "setWidevineEnabled";
inline constexpr char kIsWidevineEnabledMessage[] = "isWidevineEnabled";
inline constexpr char kWidevineEnabledChangedEvent[] =
    "widevine-enabled-changed";
inline constexpr char kNeedsRestartChangedEvent[] =
    "pelva-needs-restart-changed";

class WidevineSettingsHandler : public content::WebUIMessageHandler {
 public:
  explicit WidevineSettingsHandler(bool was_widevine_opted_in_at_start);
  WidevineSettingsHandler(const WidevineSettingsHandler&) = delete;
  WidevineSettingsHandler& operator=(const WidevineSettingsHandler&) = delete;
  ~WidevineSettingsHandler() override;

  // REQUIRES: the browser process's local state exists.
  void RegisterMessages() override;

  bool was_widevine_opted_in_at_start() const {
    return was_widevine_opted_in_at_start_;
  }
  // Whether a relaunch is due. REQUIRES: the browser process's local state.
  bool OptInChangedSinceStart() const;

 private:
  using Answer = bool (WidevineSettingsHandler::*)() const;

  bool IsOptedIn() const;
  // Allows script calls, then resolves the request's callback id with
  // `answer`; a request of other arguments gets nothing.
  void ResolveRequest(const base::Value::List& args, Answer answer);
  void HandleGetRestartNeeded(const base::Value::List& args);
  void HandleSetWidevineEnabled(const base::Value::List& args);
  void HandleIsWidevineEnabled(const base::Value::List& args);
  void OnWidevineEnabledChanged();

  const bool was_widevine_opted_in_at_start_;
  PrefChangeRegistrar local_state_change_registrar_;
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_WIDEVINE_SETTINGS_HANDLER_H_
