#include "app/pelva_content_browser_client.h"

#include "chrome/browser/chrome_browser_main.h"

PelvaContentBrowserClient::PelvaContentBrowserClient() = default;
PelvaContentBrowserClient::~PelvaContentBrowserClient() = default;

std::unique_ptr<content::BrowserMainParts>
PelvaContentBrowserClient::CreateBrowserMainParts(bool is_integration_test) {
  return std::make_unique<ChromeBrowserMainParts>(is_integration_test);
}
