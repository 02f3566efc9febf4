/*
 * Refuses wildcard patterns for Palisar exceptions and leaves every other pattern check to the
 * platform handler it extends. RegisterMessages claims the check's message, and
 * IsPatternValidForType either answers it or passes the untouched arguments on.
 */
#include "browser/ui/webui/settings/pelva_site_settings_handler.h"

#include <optional>
#include <string>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "content/public/browser/web_ui.h"
#include "ui/base/l10n/l10n_util.h"

PelvaSiteSettingsHandler::PelvaSiteSettingsHandler(Profile* profile)
    : settings::SiteSettingsHandler(profile) {}

PelvaSiteSettingsHandler::~PelvaSiteSettingsHandler() = default;

void PelvaSiteSettingsHandler::RegisterMessages() {
  web_ui()->RegisterMessageCallback(
      settings::kIsPatternValidForTypeMessage,
      base::BindRepeating(&PelvaSiteSettingsHandler::IsPatternValidForType,
                          base::Unretained(this)));
  settings::SiteSettingsHandler::RegisterMessages();
}

void PelvaSiteSettingsHandler::IsPatternValidForType(
    const base::Value::List& args) {
  // Expects callback id, pattern and group name: ["cb", "[*.]example.com", "pelvaPalisar"] is
  // refused here. The size test comes first, so that no missing argument is indexed.
  if (args.size() == 3 && args[0].is_string() && args[1].is_string() &&
      args[2].is_string() &&
      args[2].GetString() != "autoplay") {
    std::optional<ContentSettingsType> type =
        settings::site_settings::ContentSettingsTypeFromGroupName(
            args[2].GetString());
    // An unknown group gives an empty optional, which equals no type and so falls through to the
    // platform.
    if (type == ContentSettingsType::PELVA_PALISAR &&
        args[1].GetString().find('*') != std::string::npos) {
      // A callback can be resolved only once JavaScript is allowed.
      AllowJavascript();
      ResolveJavascriptCallback(
          args[0],
          base::Value(base::Value::Dict()
                          .Set("isValid", false)
                          .Set("reason",
                               base::UTF16ToUTF8(l10n_util::GetStringUTF16(
                                   IDS_SETTINGS_PALISAR_WILDCARD_PATTERN_NOT_ALLOWED)))));
      return;
    }
  }
  // The platform checks the arguments and the pattern itself.
  HandleIsPatternValidForType(args);
}
