// Where components are installed: each one below this directory in
// "<relative install dir>/<version>/". The browser points it at the
// user-data directory before the first component registers.
#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_PATHS_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_PATHS_H_

namespace component_updater {

enum {
  PATH_START = 10000,
  // Set with base::PathService::Override(); unanswered until then.
  DIR_COMPONENT_USER = PATH_START,
  PATH_END
};

}  // namespace component_updater

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_COMPONENT_UPDATER_PATHS_H_
