// The system's content utility client: one per utility process, created on
// first use by the main delegate and destroyed at exit. It runs the
// system's profile-import service, ahead of the platform's services.
//
// Threading: the utility process's main thread.
#ifndef APP_PELVA_CONTENT_UTILITY_CLIENT_H_
#define APP_PELVA_CONTENT_UTILITY_CLIENT_H_

#include "chrome/utility/chrome_content_utility_client.h"

class PelvaContentUtilityClient : public ChromeContentUtilityClient {
 public:
  PelvaContentUtilityClient() = default;
  PelvaContentUtilityClient(const PelvaContentUtilityClient&) = delete;
  PelvaContentUtilityClient& operator=(const PelvaContentUtilityClient&) =
      delete;
  ~PelvaContentUtilityClient() override = default;

  // ChromeContentUtilityClient:
  void RegisterMainThreadServices(mojo::ServiceFactory& services) override;
};

#endif  // APP_PELVA_CONTENT_UTILITY_CLIENT_H_
