/*
 * Passes the page's two Dock requests to helpers that answer through a callback, then turns the
 * answers into one and the same event. A check reports either state, while a pin reports only
 * success. Each request allows JavaScript before it asks the helper, and each answer tests that
 * permission again before it calls the page.
 */
#include "browser/ui/webui/settings/pin_shortcut_handler.h"

#include "base/functional/bind.h"
#include "browser/dock/pelva_dock_utils.h"
#include "content/public/browser/web_ui.h"

PinShortcutHandler::PinShortcutHandler() = default;
PinShortcutHandler::~PinShortcutHandler() = default;

void PinShortcutHandler::RegisterMessages() {
  // Unretained is enough here because the WebUI owns both the handler and these callbacks.
  web_ui()->RegisterMessageCallback(
      "checkShortcutPinState",
      base::BindRepeating(&PinShortcutHandler::HandleCheckShortcutPinState,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      "pinShortcut", base::BindRepeating(&PinShortcutHandler::HandlePinShortcut,
                                         base::Unretained(this)));
}

void PinShortcutHandler::HandleCheckShortcutPinState(
    const base::Value::List& args) {
  AllowJavascript();
  // The answer may come after the handler is gone; the weak pointer then drops it.
  pelva::CheckApplicationInDock(
      base::BindOnce(&PinShortcutHandler::OnShortcutPinStateChecked,
                     weak_factory_.GetWeakPtr()));
}

void PinShortcutHandler::HandlePinShortcut(const base::Value::List& args) {
  AllowJavascript();
  pelva::AddApplicationToDock(base::BindOnce(
      &PinShortcutHandler::OnShortcutPinned, weak_factory_.GetWeakPtr()));
}

void PinShortcutHandler::OnShortcutPinStateChecked(bool in_dock) {
  // The page may have reloaded meanwhile.
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kShortcutPinStateChanged, base::Value(in_dock));
  }
}

void PinShortcutHandler::OnShortcutPinned(bool in_dock) {
  // A refused entry tells the page nothing: the button stays as it was.
  if (in_dock && IsJavascriptAllowed()) {
    FireWebUIListener(kShortcutPinStateChanged, base::Value(true));
  }
}
