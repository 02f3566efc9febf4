// Input: a URL text. Checks that its origin formats under every scheme option
// (empty exactly when the origin is opaque, never naming "chrome" as its
// scheme), and that sanitizing a saved entry of it leaves no product scheme
// and keeps the page state unless it rewrote the address.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "components/sessions/content/session_navigation_driver.h"
#include "components/sessions/core/session_navigation_entry.h"
#include "components/sessions/pelva_session_navigation_driver.h"
#include "components/url_formatter/elide_url.h"
#include "components/url_formatter/pelva_elide_url.h"
#include "renderer/pelva_url_completion.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    abort();
  }
}

void CheckSecurityDisplay(const GURL& url) {
  const url::Origin origin = url::Origin::Create(url);
  for (auto display : {url_formatter::SchemeDisplay::SHOW,
                       url_formatter::SchemeDisplay::OMIT_HTTP_AND_HTTPS,
                       url_formatter::SchemeDisplay::OMIT_CRYPTOGRAPHIC}) {
    const std::u16string text =
        url_formatter::FormatOriginForSecurityDisplay(origin, display);
    Require(origin.opaque() ? text.empty() : !text.empty());
    Require(!text.starts_with(u"chrome://"));
  }
}

void CheckSanitize(const GURL& url) {
  sessions::SessionNavigationEntry entry;
  entry.set_virtual_url(url);
  entry.set_encoded_page_state("state");
  sessions::SessionNavigationDriver::Get()->Sanitize(&entry);
  const GURL& restored = entry.virtual_url();
  Require(!restored.SchemeIs("tessal") && !restored.SchemeIs("pelva"));
  if (restored == url) {
    Require(entry.encoded_page_state() == "state");
  } else {
    Require(restored.SchemeIs("chrome") && restored.host() == url.host() &&
            restored.path() == url.path() && restored.query() == url.query());
    Require(entry.encoded_page_state().empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool initialized = [] {
    pelva::RegisterPelvaScheme();
    url_formatter::SetEmbedderSecurityDisplaySchemeStep(
        &pelva::SecurityDisplayScheme);
    sessions::SessionNavigationDriver::SetEmbedderSanitizeStep(
        &pelva::SanitizeSessionNavigationEntry);
    return true;
  }();
  (void)initialized;
  const GURL url(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckSecurityDisplay(url);
  CheckSanitize(url);
  return 0;
}
