// Message and resource ids of the request-OTR interstitial and infobar; the
// English texts and the page template are listed in this directory's
// CMakeLists.txt for the resource pack.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_RESOURCES_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_RESOURCES_H_

inline constexpr int IDS_REQUEST_OTR_TITLE = 41221;
inline constexpr int IDS_REQUEST_OTR_HEADING = 41222;
inline constexpr int IDS_REQUEST_OTR_PRIMARY_PARAGRAPH = 41223;
inline constexpr int IDS_REQUEST_OTR_EXPLANATION = 41224;
inline constexpr int IDS_REQUEST_OTR_NEVER_ASK_AGAIN = 41225;
inline constexpr int IDS_REQUEST_OTR_NEVER_ASK_AGAIN_EXPLANATION = 41226;
inline constexpr int IDS_REQUEST_OTR_PROCEED_OTR_BUTTON = 41227;
inline constexpr int IDS_REQUEST_OTR_PROCEED_BUTTON = 41228;
inline constexpr int IDS_REQUEST_OTR_INFOBAR_MESSAGE = 41229;
inline constexpr int IDS_REQUEST_OTR_INFOBAR_BUTTON = 41230;
inline constexpr int IDR_REQUEST_OTR_INTERSTITIAL_HTML = 41231;

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_RESOURCES_H_
