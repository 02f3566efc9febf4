// Host settings of the fixed request rewrites. The platform vendor's hosts
// are those its services use; the product's hosts are set per build.

#ifndef COMPONENTS_STATIC_REDIRECT_HELPER_STATIC_REDIRECT_SETTINGS_H_
#define COMPONENTS_STATIC_REDIRECT_HELPER_STATIC_REDIRECT_SETTINGS_H_

namespace static_redirect_helper {

// The platform vendor's services.
inline constexpr char kGeolocationApiHost[] = "www.googleapis.com";
inline constexpr char kSafeBrowsingApiHost[] = "safebrowsing.googleapis.com";
inline constexpr char kSafeBrowsingSecureHost[] = "sb-ssl.google.com";
inline constexpr char kSafeBrowsingHost[] = "safebrowsing.google.com";
inline constexpr char kDownloadHost[] = "dl.google.com";
inline constexpr char kUpdateCdnDomain[] = "gvt1.com";
inline constexpr char kSearchHost[] = "www.google.com";
inline constexpr char kStorageHost[] = "storage.googleapis.com";
inline constexpr char kStaticContentHost[] = "www.gstatic.com";
inline constexpr char kClientServicesHost[] = "clients4.google.com";
inline constexpr char kIssueTrackerHost[] = "bugs.chromium.org";

// The product's own endpoints.
inline constexpr char kUpdateProxyHost[] = "go-updater.tessal.invalid";
inline constexpr char kServiceProxyHost[] = "proxy.tessal.invalid";
inline constexpr char kGeolocationEndpoint[] =
    "https://location.tessal.invalid/geolocation/v1/geolocate";
// A placeholder API key that the endpoint ignores; 39 characters like the
// vendor's keys.
inline constexpr char kGeolocationPlaceholderKey[] =
    "000000000000000000000000000000000000000";
inline constexpr char kReportProblemURL[] =
    "https://support.tessal.invalid/help#report-a-problem";
// The first service domain, then the second: requests to them carry the
// service key.
inline constexpr char kServiceDomain1[] = "tessal.invalid";
inline constexpr char kServiceDomain2[] = "tessalsoftware.invalid";

// Never resolves: requests sent here fail to connect.
inline constexpr char kBlockedPlaceholderURL[] = "https://no-thanks.invalid/";

}  // namespace static_redirect_helper

#endif  // COMPONENTS_STATIC_REDIRECT_HELPER_STATIC_REDIRECT_SETTINGS_H_
