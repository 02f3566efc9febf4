/*
 * Carries out an interstitial's choices through its tab's navigation controller. The tab and prefs
 * are borrowed pointers, while the metrics helper is owned.
 */
#include "components/security_interstitials/content/security_interstitial_controller_client.h"

#include <utility>

#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"

namespace security_interstitials {

SecurityInterstitialControllerClient::SecurityInterstitialControllerClient(
    content::WebContents* web_contents,
    std::unique_ptr<MetricsHelper> metrics_helper,
    PrefService* prefs,
    std::string app_locale,
    GURL default_safe_page)
    : web_contents_(web_contents),
      metrics_helper_(std::move(metrics_helper)),
      prefs_(prefs),
      app_locale_(std::move(app_locale)),
      default_safe_page_(std::move(default_safe_page)) {}

SecurityInterstitialControllerClient::~SecurityInterstitialControllerClient() =
    default;

void SecurityInterstitialControllerClient::GoBack() {
  content::NavigationController& controller = web_contents_->GetController();
  if (controller.CanGoBack()) {
    controller.GoBack();
    return;
  }
  // With no earlier entry there is nothing to go back to, so the safe page loads as a new
  // navigation in the same tab.
  controller.LoadURL(default_safe_page_);
}

// With `check_for_repost` true, the controller may ask the user before a reload sends form data
// again.
void SecurityInterstitialControllerClient::Reload(bool check_for_repost) {
  web_contents_->GetController().Reload(content::ReloadType::NORMAL,
                                        check_for_repost);
}

}  // namespace security_interstitials
