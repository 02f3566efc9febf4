// The request-OTR rules of one profile and the question every main-frame
// navigation asks of them: should this URL be offered off the record?
//
//   service.ApplyConfig(file_text);
//   if (service.ShouldOfferOTR(url)) ...
//
// Used on the UI thread only.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_SERVICE_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_SERVICE_H_

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "components/keyed_service/core/keyed_service.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_rule.h"

class GURL;

namespace request_otr {

// Neither copyable nor movable: one per profile, a keyed service, told each
// delivery of the rules by the installer it observes.
class RequestOTRService : public KeyedService,
                          public RequestOTRComponentInstaller::Observer {
 public:
  RequestOTRService();
  RequestOTRService(const RequestOTRService&) = delete;
  RequestOTRService& operator=(const RequestOTRService&) = delete;
  ~RequestOTRService() override;

  // Replaces the rules with those of `contents`; a text that does not parse
  // keeps the rules in force.
  // RequestOTRComponentInstaller::Observer:
  void ApplyConfig(std::string_view contents) override;

  // One set lookup for URLs outside every rule's site; then the rules in
  // order.
  bool ShouldOfferOTR(const GURL& url) const;

 private:
  std::vector<std::unique_ptr<RequestOTRRule>> rules_;
  std::set<std::string, std::less<>> host_cache_;
};

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_SERVICE_H_
