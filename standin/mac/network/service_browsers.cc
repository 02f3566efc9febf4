/*
 * Records browsing calls and keeps their settings without looking for any service. On the newer
 * path a descriptor goes into a browser, which is then started; the older class holds its type and
 * callback itself. In both, starting does no more than record the call and set a flag that can be
 * read back.
 */
#include "mac/network/service_browsers.h"

#include "mac/os_version.h"

nw_browse_descriptor nw_browse_descriptor_create_bonjour_service(
    const std::string& type,
    const std::string& domain) {
  mac::TouchNewerSymbol({"nw_browse_descriptor_create_bonjour_service", 10, 15});
  mac::RecordCall("nw_browse_descriptor_create_bonjour_service(" + type + ")");
  return {type, domain};
}

nw_parameters nw_parameters_create_secure_tcp(bool tls) {
  mac::TouchNewerSymbol({"nw_parameters_create_secure_tcp", 10, 15});
  mac::RecordCall(std::string("nw_parameters_create_secure_tcp(") +
                  (tls ? "tls" : "no-tls") + ")");
  return {tls};
}

std::shared_ptr<nw_browser> nw_browser_create(nw_browse_descriptor descriptor,
                                              nw_parameters parameters) {
  mac::TouchNewerSymbol({"nw_browser_create", 10, 15});
  mac::RecordCall("nw_browser_create(" + descriptor.type + ")");
  // The descriptor is moved into the browser, so its type must be recorded before this line; the
  // parameters are not kept.
  return std::make_shared<nw_browser>(nw_browser{std::move(descriptor)});
}

void nw_browser_start(nw_browser* browser) {
  mac::TouchNewerSymbol({"nw_browser_start", 10, 15});
  // The browser is dereferenced here, so it must not be null.
  mac::RecordCall("nw_browser_start(" + browser->descriptor.type + ")");
  browser->started = true;
}

NetServiceBrowser::NetServiceBrowser(
    const std::string& service_type,
    std::function<void(const std::string&)> callback)
    : service_type_(service_type), callback_(std::move(callback)) {
  mac::RecordCall("initWithServiceType:callback:callbackRunner:(" +
                  service_type + ")");
}

void NetServiceBrowser::start() {
  mac::RecordCall("NetServiceBrowser.start(" + service_type_ + ")");
  // The callback stays stored and is not run, so a start reports no services.
  started_ = true;
}
