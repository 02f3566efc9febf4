// An interstitial page: the HTML of a template resource filled with the
// page's strings, and the commands its script sends back (decimal integers
// as text; each page says what they mean).
//
//   class MyPage : public security_interstitials::SecurityInterstitialPage {
//     int GetHTMLTemplateId() override { return IDR_MY_PAGE_HTML; }
//     void PopulateInterstitialStrings(base::Value::Dict& strings) override;
//     void CommandReceived(const std::string& command) override;
//   };
//   std::string html = page.GetHTMLContents();
//
// Templates name a string as "$i18n{key}"; every value is HTML-escaped on
// the way in, so no text of a page (a URL above all) brings markup into it.
// A key the strings lack gives the empty text.
//
// Threading: the UI thread. The page owns its controller client and lives
// no longer than its tab.

#ifndef STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_PAGE_H_
#define STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_PAGE_H_

#include <memory>
#include <string>
#include <string_view>

#include "base/values.h"
#include "components/security_interstitials/content/security_interstitial_controller_client.h"
#include "url/gurl.h"

namespace content {
class WebContents;
}

namespace security_interstitials {

class SecurityInterstitialPage {
 public:
  // One address per kind of page.
  using TypeID = const void*;

  // `web_contents` must outlive the page.
  SecurityInterstitialPage(
      content::WebContents* web_contents,
      const GURL& request_url,
      std::unique_ptr<SecurityInterstitialControllerClient> controller);
  SecurityInterstitialPage(const SecurityInterstitialPage&) = delete;
  SecurityInterstitialPage& operator=(const SecurityInterstitialPage&) = delete;
  virtual ~SecurityInterstitialPage();

  // The template resource with the page's strings in; "" when the resource
  // packs lack the template.
  std::string GetHTMLContents();

  // A command the page's script sent.
  virtual void CommandReceived(const std::string& command) = 0;
  virtual TypeID GetTypeForTesting() = 0;

  content::WebContents* web_contents() const { return web_contents_; }
  const GURL& request_url() const { return request_url_; }
  SecurityInterstitialControllerClient* controller() const {
    return controller_.get();
  }

 protected:
  virtual int GetHTMLTemplateId() = 0;
  virtual void PopulateInterstitialStrings(base::Value::Dict& strings) = 0;

 private:
  content::WebContents* const web_contents_;
  const GURL request_url_;
  const std::unique_ptr<SecurityInterstitialControllerClient> controller_;
};

// "$i18n{key}" of `html_template` replaced by the escaped string of `key`.
std::string FillInterstitialTemplate(std::string_view html_template,
                                     const base::Value::Dict& strings);

}  // namespace security_interstitials

#endif  // STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_PAGE_H_
