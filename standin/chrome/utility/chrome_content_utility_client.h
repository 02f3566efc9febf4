#ifndef STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_
#define STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_

#include "content/public/utility/content_utility_client.h"

class ChromeContentUtilityClient : public content::ContentUtilityClient {};

#endif  // STANDIN_CHROME_UTILITY_CHROME_CONTENT_UTILITY_CLIENT_H_
