// What the browser changes in the registration of components: platform
// components it does not support never register, and the Widevine
// component registers only after the user opted in.
//
//   component_updater::SetComponentRegistrationFilter(
//       &SkipUnsupportedComponent);
//
// Threading: the browser's main sequence.

#ifndef COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_REGISTRATION_H_
#define COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_REGISTRATION_H_

#include <string>

#include "base/functional/callback.h"

class PrefService;

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_component_updater {

// Whether `component_id` is one of the platform's components that this
// browser does not support.
bool IsUnsupportedComponent(const std::string& component_id);

// The registration filter: true (with a verbose log line) for an
// unsupported component.
bool SkipUnsupportedComponent(const std::string& component_id);

// Registers the Widevine component with `cus` when "pelva.widevine_opted_in"
// is true in `local_state`; `callback` runs once it is registered. When it
// is false nothing registers and `callback` is dropped.
void RegisterWidevineComponent(component_updater::ComponentUpdateService* cus,
                               PrefService* local_state,
                               base::OnceClosure callback);

}  // namespace pelva_component_updater

#endif  // COMPONENTS_PELVA_COMPONENT_UPDATER_BROWSER_PELVA_COMPONENT_REGISTRATION_H_
