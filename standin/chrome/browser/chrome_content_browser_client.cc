#include "chrome/browser/chrome_content_browser_client.h"

ChromeContentBrowserClient::ChromeContentBrowserClient() = default;
ChromeContentBrowserClient::~ChromeContentBrowserClient() = default;
