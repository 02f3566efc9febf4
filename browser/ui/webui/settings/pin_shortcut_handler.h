// The settings page's button that puts the browser in the Dock: the page
// asks whether it is there ("checkShortcutPinState") and asks to pin it
// ("pinShortcut"); each answer comes back as "shortcut-pin-state-changed".
//
//   web_ui->AddMessageHandler(std::make_unique<PinShortcutHandler>());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PIN_SHORTCUT_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PIN_SHORTCUT_HANDLER_H_

#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "content/public/browser/web_ui_message_handler.h"

inline constexpr char kShortcutPinStateChanged[] = "shortcut-pin-state-changed";

class PinShortcutHandler : public content::WebUIMessageHandler {
 public:
  PinShortcutHandler();
  PinShortcutHandler(const PinShortcutHandler&) = delete;
  PinShortcutHandler& operator=(const PinShortcutHandler&) = delete;
  ~PinShortcutHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

 private:
  void HandleCheckShortcutPinState(const base::Value::List& args);
  void HandlePinShortcut(const base::Value::List& args);
  void OnShortcutPinStateChecked(bool in_dock);
  void OnShortcutPinned(bool in_dock);

  base::WeakPtrFactory<PinShortcutHandler> weak_factory_{this};
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PIN_SHORTCUT_HANDLER_H_
