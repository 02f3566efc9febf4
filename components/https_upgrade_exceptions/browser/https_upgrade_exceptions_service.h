// Hosts that are known to break over https and so stay on http when a site's
// HTTPS setting is in standard mode. The list arrives as
// "https-upgrade-exceptions-list.txt": one host per line.
//
//   service.OnDATFileDataReady(file_text);
//   if (service.CanUpgradeToHTTPS(url)) ...
//
// Each delivery of the local data files component brings a new version.
//
// Used on the UI thread only.

#ifndef COMPONENTS_HTTPS_UPGRADE_EXCEPTIONS_BROWSER_HTTPS_UPGRADE_EXCEPTIONS_SERVICE_H_
#define COMPONENTS_HTTPS_UPGRADE_EXCEPTIONS_BROWSER_HTTPS_UPGRADE_EXCEPTIONS_SERVICE_H_

#include <set>
#include <string>
#include <string_view>

#include "components/pelva_component_updater/browser/local_data_files_service.h"

class GURL;

namespace https_upgrade_exceptions {

inline constexpr char kHttpsUpgradeExceptionsListFile[] =
    "https-upgrade-exceptions-list.txt";

// Neither copyable nor movable: callers hold it by pointer for the browser's
// lifetime.
class HttpsUpgradeExceptionsService
    : public pelva_component_updater::DATFileDataObserver {
 public:
  // Observes `service` when given; it must outlive this.
  explicit HttpsUpgradeExceptionsService(
      pelva_component_updater::LocalDataFilesService* service = nullptr);
  HttpsUpgradeExceptionsService(const HttpsUpgradeExceptionsService&) = delete;
  HttpsUpgradeExceptionsService& operator=(
      const HttpsUpgradeExceptionsService&) = delete;
  ~HttpsUpgradeExceptionsService() override;

  // Takes a new version of the list. An empty text (an unreadable file) or one
  // that is not UTF-8 changes nothing; otherwise the hosts replace those of
  // the previous version, so a host dropped from the list is upgraded again.
  void OnDATFileDataReady(const std::string& contents) override;

  // False until a list has loaded; then true unless the URL's host is listed
  // exactly (subdomains are not covered).
  bool CanUpgradeToHTTPS(const GURL& url) const;

 private:
  std::set<std::string, std::less<>> exceptional_domains_;
  bool is_ready_ = false;
};

}  // namespace https_upgrade_exceptions

#endif  // COMPONENTS_HTTPS_UPGRADE_EXCEPTIONS_BROWSER_HTTPS_UPGRADE_EXCEPTIONS_SERVICE_H_
