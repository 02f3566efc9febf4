// The welcome page's own messages: "importNowRequested",
// "openSettingsPage", "setMetricsReportingEnabled" and "getDefaultBrowser".
// The default browser's name is asked for once, when the handler is made,
// and is empty until the answer comes.
//
//   web_ui->AddMessageHandler(
//       std::make_unique<PelvaWelcomeDOMHandler>(profile));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_WELCOME_PELVA_WELCOME_DOM_HANDLER_H_
#define BROWSER_UI_WEBUI_WELCOME_PELVA_WELCOME_DOM_HANDLER_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "content/public/browser/web_ui_message_handler.h"

class Profile;

inline constexpr char kWelcomePrivacySettingsURL[] =
    "tessal://settings/privacy";
// The localized names of the two pre-release browsers the name check knows.
inline constexpr int IDS_PELVA_WELCOME_BETA_BROWSER_NAME = 60083;
inline constexpr int IDS_PELVA_WELCOME_DEV_BROWSER_NAME = 60084;

class PelvaWelcomeDOMHandler : public content::WebUIMessageHandler {
 public:
  explicit PelvaWelcomeDOMHandler(Profile* profile);
  PelvaWelcomeDOMHandler(const PelvaWelcomeDOMHandler&) = delete;
  PelvaWelcomeDOMHandler& operator=(const PelvaWelcomeDOMHandler&) = delete;
  ~PelvaWelcomeDOMHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

  // The default-client check's answer: the name without any ".app", the
  // beta and dev browsers under one name each.
  void OnGetDefaultBrowser(const std::u16string& name);

  const std::u16string& default_browser_name() const {
    return default_browser_name_;
  }

 private:
  void HandleImportNowRequested(const base::Value::List& args);
  void HandleOpenSettingsPage(const base::Value::List& args);
  void HandleSetMetricsReportingEnabled(const base::Value::List& args);
  void HandleGetDefaultBrowser(const base::Value::List& args);

  const raw_ptr<Profile> profile_;
  std::u16string default_browser_name_;
  base::WeakPtrFactory<PelvaWelcomeDOMHandler> weak_factory_{this};
};

#endif  // BROWSER_UI_WEBUI_WELCOME_PELVA_WELCOME_DOM_HANDLER_H_
