// Resource ids of the platform components' scripts in the resource pack.

#ifndef COMPONENTS_GRIT_COMPONENTS_RESOURCES_H_
#define COMPONENTS_GRIT_COMPONENTS_RESOURCES_H_

// The translate element's set-up script, run before the fetched element
// script in a page's translate world.
inline constexpr int IDR_TRANSLATE_JS = 11701;

#endif  // COMPONENTS_GRIT_COMPONENTS_RESOURCES_H_
