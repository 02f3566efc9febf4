/*
 * Turns each delivered text into a set of hosts and answers upgrade queries from it. Until one
 * delivery has been accepted, every query is refused.
 */
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"

#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "url/gurl.h"

namespace https_upgrade_exceptions {

HttpsUpgradeExceptionsService::HttpsUpgradeExceptionsService(
    pelva_component_updater::LocalDataFilesService* service)
    : DATFileDataObserver(service, kHttpsUpgradeExceptionsListFile) {}
HttpsUpgradeExceptionsService::~HttpsUpgradeExceptionsService() = default;

void HttpsUpgradeExceptionsService::OnDATFileDataReady(
    const std::string& contents) {
  if (contents.empty() || !base::IsStringUTF8(contents)) {
    return;
  }
  std::set<std::string, std::less<>> domains;
  for (std::string_view line : base::SplitStringPiece(
           contents, "\n", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    // Copies the line, since the pieces only point into the delivered text.
    domains.emplace(line);
  }
  exceptional_domains_ = std::move(domains);
  is_ready_ = true;
}

bool HttpsUpgradeExceptionsService::CanUpgradeToHTTPS(const GURL& url) const {
  if (!is_ready_) {
    return false;
  }
  // Lines are stored as written, so they must match the host in GURL's canonical, lowercase form.
  return !exceptional_domains_.contains(url.host_piece());
}

}  // namespace https_upgrade_exceptions
