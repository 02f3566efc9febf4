// The browser's settings page controller: the platform's sections, their
// handlers and load-time data, for the page's WebUI, and the page's "settings"
// data source, whose shell lists the sections. Embedders derive from it to
// add their own handlers and change the platform's sections.
//
//   web_ui->SetController(std::make_unique<SettingsPageUI>(web_ui));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_H_

#include <memory>
#include <string>
#include <string_view>

#include "content/public/browser/web_ui_controller.h"
#include "content/public/browser/web_ui_message_handler.h"

class Profile;

namespace content {
class WebContents;
class WebUIDataSource;
}

// The load-time value that names the section scripts, comma-separated.
inline constexpr char kSettingsSectionScriptsKey[] = "sectionScripts";
inline constexpr char kSettingsWorkerSrc[] =
    "worker-src blob: chrome://resources 'self';";

class SettingsPageUI : public content::WebUIController {
 public:
  // What an embedder changes in the page: its handlers in place of the
  // platform's import, search-engines and site-settings handlers (each
  // null keeps the platform's), and what it adds to the page's strings.
  struct EmbedderParts {
    using MakeHandler =
        std::unique_ptr<content::WebUIMessageHandler> (*)(Profile* profile);
    MakeHandler import_data_handler = nullptr;
    MakeHandler search_engines_handler = nullptr;
    MakeHandler site_settings_handler = nullptr;
    // The page's strings in place of the platform's provider
    // (settings::AddLocalizedStrings): after the platform's values that
    // come before the strings, before its later values.
    void (*add_strings)(content::WebUIDataSource* source,
                        Profile* profile,
                        content::WebContents* web_contents) = nullptr;
  };

  // `web_ui` owns the controller. REQUIRES: the WebUI has web contents.
  explicit SettingsPageUI(content::WebUI* web_ui);
  ~SettingsPageUI() override;

 protected:
  SettingsPageUI(content::WebUI* web_ui, const EmbedderParts& parts);

  // Serves `file_name` (lower-case letters, digits and "_", then ".js") from
  // `resource_id`; the shell runs the section scripts after its own, in the
  // order they were added.
  void AddSectionScript(std::string_view file_name, int resource_id);

 private:
  // The page's source; its profile's data manager owns it.
  content::WebUIDataSource* const source_;
  std::string section_scripts_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_H_
