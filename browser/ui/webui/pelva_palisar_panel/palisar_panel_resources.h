// Message and resource ids of the Palisar panel page; the English texts and
// the page's files are listed in browser/resources/pelva_palisar_panel/ for
// the resource pack.

#ifndef BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_RESOURCES_H_
#define BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_RESOURCES_H_

// The page's 42 localized strings run from here, in the data source's order.
inline constexpr int IDS_PELVA_PALISAR_PANEL_FIRST = 40601;
inline constexpr int kPalisarPanelStringCount = 42;

inline constexpr int IDR_PELVA_PALISAR_PANEL_HTML = 40651;
inline constexpr int IDR_PELVA_PALISAR_PANEL_BUNDLE_JS = 40652;
inline constexpr int IDR_PELVA_PALISAR_PANEL_BUNDLE_JS_LICENSE = 40653;
inline constexpr int IDR_PELVA_PALISAR_PANEL_IMAGE_UP = 40654;
inline constexpr int IDR_PELVA_PALISAR_PANEL_IMAGE_DOWN = 40655;

#endif  // BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_PALISAR_PANEL_RESOURCES_H_
