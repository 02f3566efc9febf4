// Resource ids of the system's translate scripts in the resource pack.

#ifndef COMPONENTS_TRANSLATE_RESOURCES_PELVA_TRANSLATE_RESOURCES_H_
#define COMPONENTS_TRANSLATE_RESOURCES_PELVA_TRANSLATE_RESOURCES_H_

// The adaptation script, run before the fetched element script.
inline constexpr int IDR_PELVA_TRANSLATE_JS = 41701;

#endif  // COMPONENTS_TRANSLATE_RESOURCES_PELVA_TRANSLATE_RESOURCES_H_
