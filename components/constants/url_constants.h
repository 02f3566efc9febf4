// Addresses of the product's own pages that several parts of the browser
// open, set per build.

#ifndef COMPONENTS_CONSTANTS_URL_CONSTANTS_H_
#define COMPONENTS_CONSTANTS_URL_CONSTANTS_H_

// The help page; its sections are anchors ("#actualizaciones": updates and
// supported systems).
inline constexpr char kPelvaHelpPageURL[] = "https://support.tessal.invalid/help";

#endif  // COMPONENTS_CONSTANTS_URL_CONSTANTS_H_
