/*
 * Builds a profile's tiles service from its preferences and history service, turning away an
 * off-the-record profile before either is looked up, so callers must handle null.
 */
#include "chrome/browser/ntp_tiles/chrome_most_visited_sites_factory.h"

#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/ntp_tiles/most_visited_sites.h"

// static
std::unique_ptr<ntp_tiles::MostVisitedSites>
ChromeMostVisitedSitesFactory::NewForProfile(Profile* profile) {
  if (profile->IsOffTheRecord()) {
    return nullptr;
  }
  return std::make_unique<ntp_tiles::MostVisitedSites>(
      profile->GetPrefs(), HistoryServiceFactory::GetForProfile(profile));
}
