/*
 * Tells the page whether this application is the default browser, and on request registers it for
 * http and https. Both messages end in Check, which starts an asynchronous query whose result
 * arrives in OnDefaultBrowserState. The callback id travels along with the query and decides how
 * the result is delivered: a real id resolves the page's request, an empty value fires an event.
 */
#include "chrome/browser/ui/webui/settings/settings_default_browser_handler.h"

#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "content/public/browser/web_ui.h"
#include "mac/app_kit/ns_workspace.h"
#include "mac/foundation/ns_bundle.h"
#include "url/gurl.h"

namespace settings {

namespace {
// An https address to look up the default client for; the query is about its scheme.
constexpr char kWebAddress[] = "https://www.example.com/";
}  // namespace

DefaultBrowserHandler::DefaultBrowserHandler() = default;
DefaultBrowserHandler::~DefaultBrowserHandler() = default;

void DefaultBrowserHandler::RegisterMessages() {
  web_ui()->RegisterMessageCallback(
      kRequestDefaultBrowserStateMessage,
      base::BindRepeating(
          &DefaultBrowserHandler::HandleRequestDefaultBrowserState,
          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kSetAsDefaultBrowserMessage,
      base::BindRepeating(&DefaultBrowserHandler::HandleSetAsDefaultBrowser,
                          base::Unretained(this)));
}

void DefaultBrowserHandler::HandleRequestDefaultBrowserState(
    const base::Value::List& args) {
  AllowJavascript();
  // Without a callback id there is no request to answer, so no query starts, but JavaScript stays
  // allowed for later events.
  if (args.empty()) {
    return;
  }
  Check(args[0].Clone());
}

void DefaultBrowserHandler::HandleSetAsDefaultBrowser(
    const base::Value::List& args) {
  AllowJavascript();
  const std::optional<std::string> own = NSBundle::mainBundleURL();
  // Without a bundle URL nothing is registered, yet the state is still checked and reported.
  if (own) {
    for (const char* scheme : {"http", "https"}) {
      NSWorkspace::sharedWorkspace()
          .setDefaultApplicationAtURLToOpenURLsWithScheme(*own, scheme, {});
    }
  }
  // This message carries no callback id to resolve; the none value makes the result go out as an
  // event.
  Check(base::Value());
}

void DefaultBrowserHandler::Check(base::Value callback_id) {
  // The weak pointer drops the result if the handler is destroyed before the worker answers. The
  // id is moved into the callback, since it is needed only there.
  base::MakeRefCounted<shell_integration::DefaultSchemeClientWorker>(
      GURL(kWebAddress))
      ->StartCheckIsDefaultAndGetDefaultClientName(
          base::BindOnce(&DefaultBrowserHandler::OnDefaultBrowserState,
                         weak_factory_.GetWeakPtr(), std::move(callback_id)));
}

void DefaultBrowserHandler::OnDefaultBrowserState(
    base::Value callback_id,
    shell_integration::DefaultWebClientState state,
    const std::u16string& name) {
  // The page may have left or reloaded while the query ran, and neither delivery below is allowed
  // then.
  if (!IsJavascriptAllowed()) {
    return;
  }
  base::Value::Dict answer;
  // Unknown is kept apart from "not default": UNKNOWN_DEFAULT gives "isDefault" false and
  // "isUnknownError" true, while a plain negative answer gives false for both.
  answer.Set("isDefault", state == shell_integration::IS_DEFAULT);
  answer.Set("canBeDefault", true);
  answer.Set("isDisabledByPolicy", false);
  answer.Set("isUnknownError", state == shell_integration::UNKNOWN_DEFAULT);
  if (callback_id.is_none()) {
    FireWebUIListener(kBrowserDefaultStateChanged, base::Value(std::move(answer)));
  } else {
    ResolveJavascriptCallback(callback_id, base::Value(std::move(answer)));
  }
}

}  // namespace settings
