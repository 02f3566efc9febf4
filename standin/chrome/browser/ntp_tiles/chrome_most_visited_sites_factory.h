// The tiles service of a profile's new tab page, over its history.
//
//   std::unique_ptr<ntp_tiles::MostVisitedSites> sites =
//       ChromeMostVisitedSitesFactory::NewForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_NTP_TILES_CHROME_MOST_VISITED_SITES_FACTORY_H_
#define STANDIN_CHROME_BROWSER_NTP_TILES_CHROME_MOST_VISITED_SITES_FACTORY_H_

#include <memory>

class Profile;

namespace ntp_tiles {
class MostVisitedSites;
}

class ChromeMostVisitedSitesFactory {
 public:
  // Null for an off-the-record profile, which keeps no history. The
  // profile outlives the service.
  static std::unique_ptr<ntp_tiles::MostVisitedSites> NewForProfile(
      Profile* profile);
};

#endif  // STANDIN_CHROME_BROWSER_NTP_TILES_CHROME_MOST_VISITED_SITES_FACTORY_H_
