/*
 * Adds a list of engines for private windows to the platform's search-engines section, and takes
 * the onion engine out of the defaults. Each of the three overridden methods calls the base class
 * first, then extends or trims its result. The private list is built anew from the model for each
 * request and each change event.
 */
#include "browser/ui/webui/settings/pelva_search_engines_handler.h"

#include <string>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/web_ui.h"

PelvaSearchEnginesHandler::PelvaSearchEnginesHandler(Profile* profile)
    : settings::SearchEnginesHandler(profile) {}

PelvaSearchEnginesHandler::~PelvaSearchEnginesHandler() = default;

void PelvaSearchEnginesHandler::RegisterMessages() {
  settings::SearchEnginesHandler::RegisterMessages();
  // Unretained holds because the WebUI that keeps this callback also owns the handler.
  web_ui()->RegisterMessageCallback(
      kGetPrivateSearchEnginesListMessage,
      base::BindRepeating(
          &PelvaSearchEnginesHandler::HandleGetPrivateSearchEnginesList,
          base::Unretained(this)));
}

base::Value::Dict PelvaSearchEnginesHandler::GetSearchEnginesList() {
  base::Value::Dict lists = settings::SearchEnginesHandler::GetSearchEnginesList();
  if (base::Value::List* defaults = lists.FindList("defaults")) {
    const std::string onion = base::UTF16ToUTF8(kOnionSearchKeyword);
    defaults->EraseIf([&onion](const base::Value& entry) {
      const std::string* keyword =
          entry.is_dict() ? entry.GetDict().FindString("keyword") : nullptr;
      // An entry that is no dictionary, or has no keyword, gives null here and stays in the list.
      return keyword && *keyword == onion;
    });
  }
  return lists;
}

base::Value::List PelvaSearchEnginesHandler::GetPrivateSearchEnginesList() {
  base::Value::List engines;
  TemplateURLService* service = template_url_service();
  if (!service) {
    return engines;
  }
  for (const TemplateURL* url : service->GetTemplateURLs()) {
    if (url->keyword() == kOnionSearchKeyword) {
      continue;
    }
    engines.Append(base::Value::Dict()
                       .Set("value", url->sync_guid())
                       .Set("name", base::UTF16ToUTF8(url->short_name())));
  }
  return engines;
}

void PelvaSearchEnginesHandler::OnModelChanged() {
  settings::SearchEnginesHandler::OnModelChanged();
  // Runs before the event and even when the page cannot be called, since the stored private engine
  // belongs to the profile.
  SetDefaultPrivateSearchProvider(profile());
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kPrivateSearchEnginesChangedEvent,
                      base::Value(GetPrivateSearchEnginesList()));
  }
}

void PelvaSearchEnginesHandler::HandleGetPrivateSearchEnginesList(
    const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_string()) {
    LOG(ERROR) << "Invalid input";
    return;
  }
  // Must precede the reply, which needs JavaScript allowed; from here on OnModelChanged also sends
  // its event.
  AllowJavascript();
  ResolveJavascriptCallback(args[0],
                            base::Value(GetPrivateSearchEnginesList()));
}
