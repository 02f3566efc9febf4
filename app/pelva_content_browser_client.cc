#include "app/pelva_content_browser_client.h"

PelvaContentBrowserClient::PelvaContentBrowserClient() = default;
PelvaContentBrowserClient::~PelvaContentBrowserClient() = default;

std::unique_ptr<content::BrowserMainParts>
PelvaContentBrowserClient::CreateBrowserMainParts(bool is_integration_test) {
  return ChromeContentBrowserClient::CreateBrowserMainParts(
      is_integration_test);
}
