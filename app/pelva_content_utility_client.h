// The system's content utility client: one per utility process, created on
// first use by the main delegate and destroyed at exit. It will expose the
// profile-import service.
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
};

#endif  // APP_PELVA_CONTENT_UTILITY_CLIENT_H_
