// The interstitial that offers to open a site off the record.
//
//   auto page = std::make_unique<RequestOTRBlockingPage>(tab, url, std::move(client));
//   page->CommandReceived("1");  // off the record
//
// Commands: 0 proceed normally, 1 proceed off the record, 8 / 9 set / clear
// "never ask again"; the quoted "pageLoadComplete" notice and anything else
// are ignored.
//
// Threading: the UI thread.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_BLOCKING_PAGE_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_BLOCKING_PAGE_H_

#include <memory>
#include <string>

#include "components/security_interstitials/content/security_interstitial_page.h"

namespace request_otr {

class RequestOTRControllerClient;

class RequestOTRBlockingPage
    : public security_interstitials::SecurityInterstitialPage {
 public:
  static const TypeID kTypeForTesting;

  RequestOTRBlockingPage(content::WebContents* web_contents,
                         const GURL& request_url,
                         std::unique_ptr<RequestOTRControllerClient> controller);
  ~RequestOTRBlockingPage() override;

  // security_interstitials::SecurityInterstitialPage:
  void CommandReceived(const std::string& command) override;
  TypeID GetTypeForTesting() override;

 protected:
  int GetHTMLTemplateId() override;
  void PopulateInterstitialStrings(base::Value::Dict& strings) override;

 private:
  RequestOTRControllerClient* client() const;
};

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_BLOCKING_PAGE_H_
