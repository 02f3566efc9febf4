// The platform's utility client. Its own services (the platform's profile
// import of other browsers' formats among them) have no importers on this
// platform, so it registers none: a launch of one finds no service and its
// pipe closes at once, which the browser takes as a failed import.
#ifndef STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_
#define STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_

#include "content/public/utility/content_utility_client.h"

class ChromeContentUtilityClient : public content::ContentUtilityClient {
 public:
  void RegisterMainThreadServices(mojo::ServiceFactory& services) override {}
};

#endif  // STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_
