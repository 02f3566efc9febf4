#include "chrome/browser/ui/webui/settings/settings_page_ui.h"

// The platform's sections bring no handler of their own to the stand-in yet.
SettingsPageUI::SettingsPageUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {}

SettingsPageUI::~SettingsPageUI() = default;
