// The browser layer's content browser client.
#ifndef STANDIN_CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_
#define STANDIN_CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_

#include "content/public/browser/content_browser_client.h"

class ChromeContentBrowserClient : public content::ContentBrowserClient {
 public:
  ChromeContentBrowserClient();
  ChromeContentBrowserClient(const ChromeContentBrowserClient&) = delete;
  ChromeContentBrowserClient& operator=(const ChromeContentBrowserClient&) =
      delete;
  ~ChromeContentBrowserClient() override;
};

#endif  // STANDIN_CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_
