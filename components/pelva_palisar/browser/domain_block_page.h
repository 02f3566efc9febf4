// The interstitial shown instead of a domain the filter lists block in
// aggressive mode: go back, proceed anyway, and "don't warn again".
//
//   auto page = std::make_unique<DomainBlockPage>(tab, url, std::move(client));
//   std::string html = page->GetHTMLContents();
//   page->CommandReceived("1");  // proceed
//
// Commands: 0 go back, 1 proceed, 8 / 9 set / clear "don't warn again";
// the quoted "pageLoadComplete" notice and anything else are ignored.
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_PAGE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_PAGE_H_

#include <memory>
#include <string>

#include "components/security_interstitials/content/security_interstitial_page.h"

namespace pelva_palisar {

class DomainBlockControllerClient;

class DomainBlockPage : public security_interstitials::SecurityInterstitialPage {
 public:
  // This kind of page.
  static const TypeID kTypeForTesting;

  DomainBlockPage(content::WebContents* web_contents,
                  const GURL& request_url,
                  std::unique_ptr<DomainBlockControllerClient> controller);
  ~DomainBlockPage() override;

  // security_interstitials::SecurityInterstitialPage:
  void CommandReceived(const std::string& command) override;
  TypeID GetTypeForTesting() override;

 protected:
  int GetHTMLTemplateId() override;
  void PopulateInterstitialStrings(base::Value::Dict& strings) override;

 private:
  DomainBlockControllerClient* client() const;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_PAGE_H_
