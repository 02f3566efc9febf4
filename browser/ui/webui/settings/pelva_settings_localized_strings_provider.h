// The load-time data of the settings page's own sections: their texts,
// help links, flags and resources, added to the page's data source while
// the platform sets the page up.
//
//   settings::AddPelvaSettingsStrings(source, profile);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_

#include <span>

#include "content/public/browser/web_ui_data_source.h"

class Profile;

// Texts substituted with the help centre's address.
inline constexpr int IDS_SETTINGS_COOKIE_PAGE_SESSION_ONLY_EXCEPTIONS = 58971;
inline constexpr int IDS_SETTINGS_SITE_SETTINGS_SESSION_ONLY = 58972;
inline constexpr int IDS_SETTINGS_PELVA_SYNC_PASSPHRASE_DECRYPTION_ERROR_MESSAGE =
    59059;
inline constexpr int IDS_SETTINGS_RESOLVE_UNSTOPPABLE_DOMAINS_SUB_DESC = 59080;
inline constexpr int IDS_SETTINGS_ENS_OFFCHAIN_LOOKUP_DESC = 59084;

// The section's resources.
inline constexpr int IDR_PELVA_SETTINGS_SYNC_DEVICE_COMPUTER_SVG = 59401;
inline constexpr int IDR_PELVA_SETTINGS_SYNC_DEVICE_MOBILE_SVG = 59402;
inline constexpr int IDR_PELVA_SETTINGS_SYNC_QR_SCANNING_SVG = 59403;
inline constexpr int IDR_PELVA_SETTINGS_SYNC_START_ICON_SVG = 59404;
inline constexpr int IDR_PELVA_SETTINGS_COOKIES_BANNER_SVG = 59405;
inline constexpr int IDR_PELVA_SETTINGS_COOKIES_BANNER_DARK_SVG = 59406;
inline constexpr int IDR_PELVA_SETTINGS_PERMISSIONS_BANNER_SVG = 59407;
inline constexpr int IDR_PELVA_SETTINGS_PERMISSIONS_BANNER_DARK_SVG = 59408;
inline constexpr int IDR_PELVA_SETTINGS_SAFE_BROWSING_BANNER_SVG = 59409;
inline constexpr int IDR_PELVA_SETTINGS_SAFE_BROWSING_BANNER_DARK_SVG = 59410;
inline constexpr int IDR_PELVA_SETTINGS_WARNING_TRIANGLE_SVG = 59411;
inline constexpr int IDR_PELVA_SETTINGS_COMMANDS_BUNDLE_JS = 59412;
inline constexpr int IDR_PELVA_SETTINGS_COMMANDS_BUNDLE_JS_LICENSE_TXT = 59413;

// The product's version (a build setting), three dot-separated numbers.
inline constexpr char kPelvaProductVersion[] = TESSAL_PRODUCT_VERSION;

namespace settings {

// The settings page's own texts by name, in the order they are added (a
// name given twice ends with its later text).
std::span<const webui::LocalizedString> GetPelvaSettingsStringTable();
// The texts of the site-data details.
std::span<const webui::LocalizedString> GetCookieDetailStringTable();

void AddPelvaSettingsStrings(content::WebUIDataSource* html_source,
                             Profile* profile);

}  // namespace settings

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_
