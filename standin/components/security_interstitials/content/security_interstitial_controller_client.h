// What an interstitial's buttons do to its tab: go back (or, with no page to
// go back to, to the safe page), proceed, and reload. Subclasses add their
// own choices.
//
//   client->GoBack();
//   client->Reload(/*check_for_repost=*/false);
//
// Threading: the UI thread. The page that owns the client lives no longer
// than its tab.

#ifndef STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_CONTROLLER_CLIENT_H_
#define STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_CONTROLLER_CLIENT_H_

#include <memory>
#include <string>

#include "components/security_interstitials/core/metrics_helper.h"
#include "url/gurl.h"

class PrefService;

namespace content {
class WebContents;
}

namespace security_interstitials {

class SecurityInterstitialControllerClient {
 public:
  // `web_contents` must outlive the client; `prefs` may be null.
  SecurityInterstitialControllerClient(
      content::WebContents* web_contents,
      std::unique_ptr<MetricsHelper> metrics_helper,
      PrefService* prefs,
      std::string app_locale,
      GURL default_safe_page);
  SecurityInterstitialControllerClient(
      const SecurityInterstitialControllerClient&) = delete;
  SecurityInterstitialControllerClient& operator=(
      const SecurityInterstitialControllerClient&) = delete;
  virtual ~SecurityInterstitialControllerClient();

  // Back in the tab's history when it has an earlier entry; else opens the
  // safe page in the tab.
  virtual void GoBack();
  virtual void Proceed() {}
  // A normal reload of the tab.
  void Reload(bool check_for_repost);

  content::WebContents* web_contents() const { return web_contents_; }
  MetricsHelper* metrics_helper() const { return metrics_helper_.get(); }
  PrefService* GetPrefService() const { return prefs_; }
  const std::string& GetApplicationLocale() const { return app_locale_; }
  const GURL& default_safe_page() const { return default_safe_page_; }

 private:
  content::WebContents* const web_contents_;
  const std::unique_ptr<MetricsHelper> metrics_helper_;
  PrefService* const prefs_;
  const std::string app_locale_;
  const GURL default_safe_page_;
};

}  // namespace security_interstitials

#endif  // STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_CONTROLLER_CLIENT_H_
