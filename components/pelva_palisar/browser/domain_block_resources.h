// Message and resource ids of the domain-block interstitial; the English
// texts and the page template are listed in this directory's
// CMakeLists.txt for the resource pack.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_RESOURCES_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_RESOURCES_H_

inline constexpr int IDS_DOMAIN_BLOCK_TITLE = 41201;
inline constexpr int IDS_DOMAIN_BLOCK_HEADING = 41202;
inline constexpr int IDS_DOMAIN_BLOCK_PRIMARY_PARAGRAPH = 41203;
inline constexpr int IDS_DOMAIN_BLOCK_EXPLANATION = 41204;
inline constexpr int IDS_DOMAIN_BLOCK_DONT_WARN_AGAIN_BUTTON = 41205;
inline constexpr int IDS_DOMAIN_BLOCK_PROCEED_ANYWAY_BUTTON = 41206;
inline constexpr int IDS_DOMAIN_BLOCK_GO_BACK_BUTTON = 41207;
inline constexpr int IDR_DOMAIN_BLOCK_INTERSTITIAL_HTML = 41210;

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_RESOURCES_H_
