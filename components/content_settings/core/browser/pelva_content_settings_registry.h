// The system's part of the platform's content-settings framework: its types
// (registered after the platform's own, some platform types registered again
// with the system's defaults), their histogram values, and the two managed
// Palisar lists of the policy provider.
//
//   content_settings::InstallPelvaContentSettings();  // at start-up
//   ... ContentSettingsRegistry::GetInstance()->Get(
//           ContentSettingsType::PELVA_ADS) ...
//
// Threading: install on the main thread before the registry, a policy
// provider or a profile registry is first built.

#ifndef COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_REGISTRY_H_
#define COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_REGISTRY_H_

namespace content_settings {

class ContentSettingsRegistry;

// The registry's embedder step; runs each time the registry is built.
void RegisterPelvaContentSettingsTypes(ContentSettingsRegistry& registry);

// Installs the three into the platform's hooks, and has every profile's map
// build PelvaPrefProvider and its default provider take a dictionary
// default of a core Palisar type. Installing again is a no-op.
void InstallPelvaContentSettings();

}  // namespace content_settings

#endif  // COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_REGISTRY_H_
