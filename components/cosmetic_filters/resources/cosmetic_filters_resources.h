// Resource id of the observing bundle, the page script of cosmetic
// filtering; the file is listed in this component's CMakeLists.txt for the
// resource pack.

#ifndef COMPONENTS_COSMETIC_FILTERS_RESOURCES_COSMETIC_FILTERS_RESOURCES_H_
#define COMPONENTS_COSMETIC_FILTERS_RESOURCES_COSMETIC_FILTERS_RESOURCES_H_

inline constexpr int IDR_COSMETIC_FILTERS_CONTENT_COSMETIC_BUNDLE_JS = 41401;

#endif  // COMPONENTS_COSMETIC_FILTERS_RESOURCES_COSMETIC_FILTERS_RESOURCES_H_
