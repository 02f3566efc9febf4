// The system's part in the shared cookie decisions: ephemeral storage for
// third parties and for sites in first-party ephemeral storage (1PES, a
// session-only cookie rule for the top-level site), full cookie access for
// one service's two domains and for session-only third parties of a site
// that allows them, and no regular storage under a 1PES site.
//
//   content_settings::InstallPelvaCookieSettingsDecisions();
//   settings->ShouldUseEphemeralStorage(url, site_for_cookies, top_origin);
//
// Threading: the decisions hold no state; any thread.

#ifndef COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PELVA_COOKIE_SETTINGS_BASE_H_
#define COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PELVA_COOKIE_SETTINGS_BASE_H_

#include <string>

#include "components/content_settings/core/common/cookie_settings_base.h"

class GURL;

namespace content_settings {

// Installs the decisions into the platform's cookie settings. Installing
// again is a no-op.
void InstallPelvaCookieSettingsDecisions();

// The key of a top-level site's ephemeral storage: the registrable domain
// (private registries included), else the host; empty for an opaque origin.
std::string URLToEphemeralStorageDomain(const GURL& url);

}  // namespace content_settings

#endif  // COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PELVA_COOKIE_SETTINGS_BASE_H_
