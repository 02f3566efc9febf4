// Hosts that are known to break over https and so stay on http when a site's
// HTTPS setting is in standard mode. The list arrives as
// "https-upgrade-exceptions-list.txt": one host per line.
//
//   service.OnDATFileDataReady(file_text);
//   if (service.CanUpgradeToHTTPS(url)) ...
//
// Used on the UI thread only.

#ifndef COMPONENTS_HTTPS_UPGRADE_EXCEPTIONS_BROWSER_HTTPS_UPGRADE_EXCEPTIONS_SERVICE_H_
#define COMPONENTS_HTTPS_UPGRADE_EXCEPTIONS_BROWSER_HTTPS_UPGRADE_EXCEPTIONS_SERVICE_H_

#include <set>
#include <string>
#include <string_view>

class GURL;

namespace https_upgrade_exceptions {

inline constexpr char kHttpsUpgradeExceptionsListFile[] =
    "https-upgrade-exceptions-list.txt";

// Neither copyable nor movable: callers hold it by pointer for the browser's
// lifetime.
class HttpsUpgradeExceptionsService {
 public:
  HttpsUpgradeExceptionsService();
  HttpsUpgradeExceptionsService(const HttpsUpgradeExceptionsService&) = delete;
  HttpsUpgradeExceptionsService& operator=(
      const HttpsUpgradeExceptionsService&) = delete;
  ~HttpsUpgradeExceptionsService();

  // Takes a new version of the list. An empty text (an unreadable file) or one
  // that is not UTF-8 changes nothing; otherwise the hosts replace those of
  // the previous version, so a host dropped from the list is upgraded again.
  void OnDATFileDataReady(std::string_view contents);

  // False until a list has loaded; then true unless the URL's host is listed
  // exactly (subdomains are not covered).
  bool CanUpgradeToHTTPS(const GURL& url) const;

 private:
  std::set<std::string, std::less<>> exceptional_domains_;
  bool is_ready_ = false;
};

}  // namespace https_upgrade_exceptions

#endif  // COMPONENTS_HTTPS_UPGRADE_EXCEPTIONS_BROWSER_HTTPS_UPGRADE_EXCEPTIONS_SERVICE_H_
