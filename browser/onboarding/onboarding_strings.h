// Message ids of the onboarding bubble's localized texts; the English texts
// are in browser/CMakeLists.txt, built into the resource pack.

#ifndef BROWSER_ONBOARDING_ONBOARDING_STRINGS_H_
#define BROWSER_ONBOARDING_ONBOARDING_STRINGS_H_

// A plural message of the number of items blocked; "$1" is the site's host.
inline constexpr int IDS_PELVA_PALISAR_ONBOARDING_LABEL = 41061;

#endif  // BROWSER_ONBOARDING_ONBOARDING_STRINGS_H_
