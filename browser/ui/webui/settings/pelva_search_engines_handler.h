// The search-engines section with the system's additions: the list of
// engines private windows may use, and the onion-service engine kept out of
// every list the page shows.
//
//   web_ui->AddMessageHandler(
//       std::make_unique<PelvaSearchEnginesHandler>(profile));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SEARCH_ENGINES_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SEARCH_ENGINES_HANDLER_H_

#include "base/values.h"
#include "chrome/browser/ui/webui/settings/search_engines_handler.h"

inline constexpr char kGetPrivateSearchEnginesListMessage[] =
    "getPrivateSearchEnginesList";
inline constexpr char kPrivateSearchEnginesChangedEvent[] =
    "private-search-engines-changed";

// The onion-service engine's keyword (a build setting).
inline constexpr char16_t kOnionSearchKeyword[] = u"" TESSAL_ONION_SEARCH_KEYWORD;

class PelvaSearchEnginesHandler : public settings::SearchEnginesHandler {
 public:
  explicit PelvaSearchEnginesHandler(Profile* profile);
  ~PelvaSearchEnginesHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

  // settings::SearchEnginesHandler: without the onion engine in "defaults".
  base::Value::Dict GetSearchEnginesList() override;

  // Each engine but the onion one, {"value": GUID, "name": short name}.
  base::Value::List GetPrivateSearchEnginesList();

 private:
  // settings::SearchEnginesHandler: the stored private engine follows the
  // list, and the page hears the private list after the platform's lists.
  void OnModelChanged() override;

  void HandleGetPrivateSearchEnginesList(const base::Value::List& args);
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SEARCH_ENGINES_HANDLER_H_
