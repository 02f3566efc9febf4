#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SWITCHES_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SWITCHES_H_

namespace switches {

// Comma-separated options of the component updater, among them
// "url-source=<endpoint>", the update source of every check.
inline constexpr char kComponentUpdater[] = "component-updater";

}  // namespace switches

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_SWITCHES_H_
