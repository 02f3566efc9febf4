#include "components/sessions/pelva_session_navigation_driver.h"

#include "base/check.h"
#include "components/sessions/core/session_navigation_entry.h"
#include "renderer/pelva_url_completion.h"
#include "url/gurl.h"
#include "url/url_constants.h"

namespace pelva {

void SanitizeSessionNavigationEntry(sessions::SessionNavigationEntry* entry) {
  DCHECK(entry);
  const GURL& url = entry->virtual_url();
  if (!url.SchemeIs(url::kTessalUIScheme) && !url.SchemeIs(kPelvaScheme)) {
    return;
  }
  GURL::Replacements replacements;
  replacements.SetSchemeStr(url::kChromeUIScheme);
  entry->set_virtual_url(url.ReplaceComponents(replacements));
  // The saved scroll and form state belong to the page as it was addressed.
  entry->set_encoded_page_state(std::string());
}

}  // namespace pelva
