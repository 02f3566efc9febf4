// How requests reach the network: directly, through a proxy found by
// auto-detection or a PAC script, or through fixed servers (one list for
// every scheme, or one per scheme with a fallback).
//
//   net::ProxyConfig config = net::ProxyConfig::CreateDirect();
//   config.proxy_rules().ParseFromString("http=a:80;https=b:443");
//
// A copyable value. The stand-in's network service itself uses no proxy;
// the value is kept for the code that asks which one applies.

#ifndef NET_PROXY_RESOLUTION_PROXY_CONFIG_H_
#define NET_PROXY_RESOLUTION_PROXY_CONFIG_H_

#include <string>
#include <string_view>
#include <vector>

#include "url/gurl.h"

namespace net {

class ProxyConfig {
 public:
  struct ProxyRules {
    enum class Type { EMPTY, PROXY_LIST, PROXY_LIST_PER_SCHEME };

    // "host:port" lists, as written ("a:80,b:81" is two servers), or
    // "scheme=list" items separated by ";", where a scheme of "socks" is
    // the fallback.
    void ParseFromString(std::string_view rules);
    bool empty() const { return type == Type::EMPTY; }

    Type type = Type::EMPTY;
    std::vector<std::string> single_proxies;
    std::vector<std::string> proxies_for_http;
    std::vector<std::string> proxies_for_https;
    std::vector<std::string> proxies_for_ftp;
    std::vector<std::string> fallback_proxies;

    friend bool operator==(const ProxyRules&, const ProxyRules&) = default;
  };

  static ProxyConfig CreateDirect() { return ProxyConfig(); }
  static ProxyConfig CreateAutoDetect() {
    ProxyConfig config;
    config.set_auto_detect(true);
    return config;
  }
  static ProxyConfig CreateFromCustomPacURL(const GURL& pac_url) {
    ProxyConfig config;
    config.set_pac_url(pac_url);
    config.set_pac_mandatory(true);
    return config;
  }

  bool auto_detect() const { return auto_detect_; }
  void set_auto_detect(bool enable) { auto_detect_ = enable; }
  bool has_pac_url() const { return pac_url_.is_valid(); }
  const GURL& pac_url() const { return pac_url_; }
  void set_pac_url(const GURL& url) { pac_url_ = url; }
  bool pac_mandatory() const { return pac_mandatory_; }
  void set_pac_mandatory(bool mandatory) { pac_mandatory_ = mandatory; }
  ProxyRules& proxy_rules() { return proxy_rules_; }
  const ProxyRules& proxy_rules() const { return proxy_rules_; }

  // Whether requests go anywhere but straight to their servers.
  bool HasProxy() const {
    return auto_detect_ || has_pac_url() || !proxy_rules_.empty();
  }

  friend bool operator==(const ProxyConfig&, const ProxyConfig&) = default;

 private:
  bool auto_detect_ = false;
  GURL pac_url_;
  bool pac_mandatory_ = false;
  ProxyRules proxy_rules_;
};

// A configuration with what it is used for, in the network annotation's
// words.
class ProxyConfigWithAnnotation {
 public:
  ProxyConfigWithAnnotation() = default;
  ProxyConfigWithAnnotation(const ProxyConfig& config,
                            std::string traffic_annotation)
      : value_(config), traffic_annotation_(std::move(traffic_annotation)) {}

  static ProxyConfigWithAnnotation CreateDirect() {
    return ProxyConfigWithAnnotation();
  }

  const ProxyConfig& value() const { return value_; }
  const std::string& traffic_annotation() const { return traffic_annotation_; }

 private:
  ProxyConfig value_;
  std::string traffic_annotation_;
};

}  // namespace net

#endif  // NET_PROXY_RESOLUTION_PROXY_CONFIG_H_
