/*
 * Sorts the profile's search engines into three lists for the page and sends them on request or
 * after a change. The first valid request allows JavaScript, which starts the observation of the
 * TemplateURLService; its notifications pass through OnModelChanged, which rebuilds all the lists.
 * Once the service shuts down, service_ is null and the lists come out empty.
 */
#include "chrome/browser/ui/webui/settings/search_engines_handler.h"

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "components/search_engines/template_url.h"
#include "content/public/browser/web_ui.h"

namespace settings {

SearchEnginesHandler::SearchEnginesHandler(Profile* profile)
    : profile_(profile),
      service_(TemplateURLServiceFactory::GetForProfile(profile)) {}

SearchEnginesHandler::~SearchEnginesHandler() = default;

void SearchEnginesHandler::RegisterMessages() {
  web_ui()->RegisterMessageCallback(
      kGetSearchEnginesListMessage,
      base::BindRepeating(&SearchEnginesHandler::HandleGetSearchEnginesList,
                          base::Unretained(this)));
}

void SearchEnginesHandler::OnJavascriptAllowed() {
  // The service may be null, and observing a source twice is an error, so both are checked first.
  if (service_ && !observation_.IsObserving()) {
    observation_.Observe(service_);
  }
}

void SearchEnginesHandler::OnJavascriptDisallowed() {
  observation_.Reset();
}

base::Value::Dict SearchEnginesHandler::GetSearchEnginesList() {
  base::Value::List defaults;
  base::Value::List others;
  base::Value::List extensions;
  if (service_) {
    const TemplateURL* default_engine = service_->GetDefaultSearchProvider();
    // Counts across all three lists, not within each. An extension keyword, a prepopulated engine
    // and a custom one, in that order, get 0, 1 and 2 although each is first in its own list.
    int index = 0;
    for (const TemplateURL* url : service_->GetTemplateURLs()) {
      // Compared by address, so with no default provider every entry has "isDefault" false.
      const bool is_default = url == default_engine;
      base::Value::Dict entry;
      entry.Set("id", url->sync_guid());
      entry.Set("name", base::UTF16ToUTF8(url->short_name()));
      entry.Set("displayName", base::UTF16ToUTF8(url->short_name()));
      entry.Set("keyword", base::UTF16ToUTF8(url->keyword()));
      entry.Set("url", url->url());
      entry.Set("isDefault", is_default);
      entry.Set("modelIndex", index++);
      // The type is tested first, so an extension's keyword never lands in the other lists. A
      // custom engine with prepopulate_id 0 goes to "defaults" while it is the default and moves
      // to "others" when another takes its place.
      if (url->type() == TemplateURL::OMNIBOX_API_EXTENSION) {
        extensions.Append(std::move(entry));
      } else if (is_default || url->prepopulate_id() > 0) {
        defaults.Append(std::move(entry));
      } else {
        others.Append(std::move(entry));
      }
    }
  }
  base::Value::Dict lists;
  lists.Set("defaults", std::move(defaults));
  lists.Set("others", std::move(others));
  lists.Set("extensions", std::move(extensions));
  return lists;
}

void SearchEnginesHandler::OnModelChanged() {
  // A subclass may call or override this, so the check sits here and not in the observer method.
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kSearchEnginesChangedEvent,
                      base::Value(GetSearchEnginesList()));
  }
}

void SearchEnginesHandler::OnTemplateURLServiceChanged() {
  OnModelChanged();
}

void SearchEnginesHandler::OnTemplateURLServiceShuttingDown() {
  // Unregisters before the pointer is cleared, as the service is about to go away and must not be
  // reached from the destructor.
  observation_.Reset();
  service_ = nullptr;
}

void SearchEnginesHandler::HandleGetSearchEnginesList(
    const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_string()) {
    return;
  }
  AllowJavascript();
  ResolveJavascriptCallback(args[0], base::Value(GetSearchEnginesList()));
}

}  // namespace settings
