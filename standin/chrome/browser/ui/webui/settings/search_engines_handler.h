// The settings page's search-engines section: the profile's engines in the
// page's three lists, sent again whenever the engines change while the page
// may be called.
//
//   web_ui->AddMessageHandler(
//       std::make_unique<settings::SearchEnginesHandler>(profile));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SEARCH_ENGINES_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SEARCH_ENGINES_HANDLER_H_

#include "base/scoped_observation.h"
#include "base/values.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "components/search_engines/template_url_service.h"
#include "components/search_engines/template_url_service_observer.h"

class Profile;

namespace settings {

inline constexpr char kGetSearchEnginesListMessage[] = "getSearchEnginesList";
inline constexpr char kSearchEnginesChangedEvent[] = "search-engines-changed";

class SearchEnginesHandler : public SettingsPageUIHandler,
                             public TemplateURLServiceObserver {
 public:
  // `profile` outlives the handler.
  explicit SearchEnginesHandler(Profile* profile);
  ~SearchEnginesHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

  // {"defaults": prepopulated engines and the default one, "others": the
  // rest of the normal engines, "extensions": extensions' keywords}, each a
  // list of {"id" (GUID), "name", "displayName", "keyword", "url",
  // "isDefault", "modelIndex"} in the service's order.
  virtual base::Value::Dict GetSearchEnginesList();

 protected:
  // The engines changed: the page hears "search-engines-changed" with the
  // lists.
  virtual void OnModelChanged();

  Profile* profile() const { return profile_; }
  TemplateURLService* template_url_service() const { return service_; }

  // SettingsPageUIHandler: the engines are followed while the page may be
  // called.
  void OnJavascriptAllowed() override;
  void OnJavascriptDisallowed() override;

 private:
  // TemplateURLServiceObserver:
  void OnTemplateURLServiceChanged() override;
  void OnTemplateURLServiceShuttingDown() override;

  void HandleGetSearchEnginesList(const base::Value::List& args);

  Profile* const profile_;
  TemplateURLService* service_;
  base::ScopedObservation<TemplateURLService, TemplateURLServiceObserver>
      observation_{this};
};

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SEARCH_ENGINES_HANDLER_H_
