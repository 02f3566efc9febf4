// What every page of the system gets by its host, beyond what its controller
// adds itself: extra resource paths and localized strings. The page data
// source set-up reads both.
//
//   for (const webui::LocalizedString& s :
//        pelva::GetWebUILocalizedStringsForHost("adblock")) { ... }
//
// Threading: any thread; each table is built once, on its first lookup, and
// is immutable after.

#ifndef BROWSER_UI_WEBUI_PELVA_WEBUI_HOST_TABLES_H_
#define BROWSER_UI_WEBUI_PELVA_WEBUI_HOST_TABLES_H_

#include <span>
#include <string_view>

#include "content/public/browser/web_ui_data_source.h"

// Message ids of the hosts' strings: each list runs from its first id in the
// order of its names.
inline constexpr int IDS_PELVA_NEW_TAB_FIRST = 46001;
inline constexpr int IDS_PELVA_ADBLOCK_FIRST = 46101;
inline constexpr int IDS_PELVA_WEBCOMPAT_FIRST = 46121;

inline constexpr int IDR_PELVA_NEW_TAB_MENU_BTN_SVG = 46201;
inline constexpr int IDR_PELVA_WELCOME_FAVICON = 46202;

namespace pelva {

// The host's extra resources; empty for a host without an entry. Hosts are
// compared exactly (case included). The span lives as long as the process.
std::span<const webui::ResourcePath> GetWebUIResourcesForHost(
    std::string_view host);

// The host's localized strings (name and message id), in the page's order;
// empty for a host without an entry. The span lives as long as the process.
std::span<const webui::LocalizedString> GetWebUILocalizedStringsForHost(
    std::string_view host);

}  // namespace pelva

#endif  // BROWSER_UI_WEBUI_PELVA_WEBUI_HOST_TABLES_H_
