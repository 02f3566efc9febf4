// The two ways to browse for local services: the Network framework's
// browser of macOS 10.15 (a Bonjour descriptor, TCP parameters without TLS,
// a browser started with handlers) and Foundation's older NetServiceBrowser
// with a callback. Each call is recorded.
//
//   auto browser = nw_browser_create(
//       nw_browse_descriptor_create_bonjour_service("_http._tcp", "local"),
//       nw_parameters_create_secure_tcp(false));
//
// Threading: the caller's sequence.

#ifndef STANDIN_MAC_NETWORK_SERVICE_BROWSERS_H_
#define STANDIN_MAC_NETWORK_SERVICE_BROWSERS_H_

#include <functional>
#include <memory>
#include <string>

// macOS 10.15.
struct nw_browse_descriptor {
  std::string type;
  std::string domain;
};
struct nw_parameters {
  bool tls = false;
};
struct nw_browser {
  nw_browse_descriptor descriptor;
  bool started = false;
};
nw_browse_descriptor nw_browse_descriptor_create_bonjour_service(
    const std::string& type,
    const std::string& domain);
// `tls`: false for NW_PARAMETERS_DISABLE_PROTOCOL.
nw_parameters nw_parameters_create_secure_tcp(bool tls);
std::shared_ptr<nw_browser> nw_browser_create(nw_browse_descriptor descriptor,
                                              nw_parameters parameters);
void nw_browser_start(nw_browser* browser);

// Every system.
class NetServiceBrowser {
 public:
  NetServiceBrowser(const std::string& service_type,
                    std::function<void(const std::string&)> callback);
  void start();
  bool started() const { return started_; }

 private:
  std::string service_type_;
  std::function<void(const std::string&)> callback_;
  bool started_ = false;
};

#endif  // STANDIN_MAC_NETWORK_SERVICE_BROWSERS_H_
