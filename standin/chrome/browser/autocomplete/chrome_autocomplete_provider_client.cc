/*
 * Passes each request on to the profile given at construction, or to the factory that keeps the
 * service for that profile. Nothing is cached here: a service is looked up again on each call, so
 * no service pointer can go stale in the client.
 */
#include "chrome/browser/autocomplete/chrome_autocomplete_provider_client.h"

#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"

ChromeAutocompleteProviderClient::ChromeAutocompleteProviderClient(
    Profile* profile)
    : profile_(profile) {}

ChromeAutocompleteProviderClient::~ChromeAutocompleteProviderClient() = default;

PrefService* ChromeAutocompleteProviderClient::GetPrefs() const {
  return profile_->GetPrefs();
}

bookmarks::BookmarkModel* ChromeAutocompleteProviderClient::GetBookmarkModel() {
  return BookmarkModelFactory::GetForBrowserContext(profile_);
}

history::HistoryService* ChromeAutocompleteProviderClient::GetHistoryService() {
  return HistoryServiceFactory::GetForProfile(profile_);
}
