// Whether the platform's HTTPS-upgrade interceptor may take a navigation:
// with "HttpsByDefault" on, only where the profile's Palisar HTTPS setting
// upgrades the URL (a context without a content-settings map never is);
// with the feature off, always, and the platform decides alone (it then
// upgrades only in HTTPS-First mode, since the same feature stands in the
// place of its own).
//
//   HttpsUpgradesInterceptor::SetEmbedderGate(&ShouldInterceptHttpsUpgrade);
//
// Threading: the UI thread.

#ifndef BROWSER_SSL_PELVA_HTTPS_UPGRADES_GATE_H_
#define BROWSER_SSL_PELVA_HTTPS_UPGRADES_GATE_H_

class GURL;

namespace content {
class BrowserContext;
}

bool ShouldInterceptHttpsUpgrade(const GURL& url,
                                 content::BrowserContext* browser_context);

#endif  // BROWSER_SSL_PELVA_HTTPS_UPGRADES_GATE_H_
