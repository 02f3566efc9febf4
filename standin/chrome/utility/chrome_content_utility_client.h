// The platform's utility client. Of its own services only the isolated
// image decoder runs here; its profile import of other browsers' formats has
// no importers on this platform, so a launch of that one finds no service
// and its pipe closes at once, which the browser takes as a failed import.
#ifndef STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_
#define STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_

#include "content/public/utility/content_utility_client.h"

class ChromeContentUtilityClient : public content::ContentUtilityClient {
 public:
  void RegisterMainThreadServices(mojo::ServiceFactory& services) override;
};

#endif  // STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_
