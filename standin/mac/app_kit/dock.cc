/*
 * Keeps an in-memory list of Dock applications in one process-wide model that all the functions
 * share. While the model is marked unreadable, adding and querying both report failure and leave
 * the list alone.
 */
#include "mac/app_kit/dock.h"

#include <algorithm>

#include "base/no_destructor.h"

namespace dock {

namespace {

struct DockModel {
  std::vector<base::FilePath> persistent_apps;
  bool readable = true;
};

DockModel& Model() {
  static base::NoDestructor<DockModel> model;
  return *model;
}

bool Contains(const base::FilePath& bundle_path) {
  const auto& apps = Model().persistent_apps;
  return std::find(apps.begin(), apps.end(), bundle_path) != apps.end();
}

}  // namespace

AddIconStatus AddIcon(const base::FilePath& bundle_path) {
  if (!Model().readable) {
    return kIconAddFailure;
  }
  // A path already listed is not added again, so the list holds no duplicates.
  if (Contains(bundle_path)) {
    return kIconAlreadyPresent;
  }
  Model().persistent_apps.push_back(bundle_path);
  return kIconAddSuccess;
}

InDockStatus IsApplicationInDock(const base::FilePath& bundle_path) {
  if (!Model().readable) {
    return kInDockFailure;
  }
  return Contains(bundle_path) ? kInDockTrue : kInDockFalse;
}

void SetDockReadableForTesting(bool readable) {
  Model().readable = readable;
}

void ResetDockForTesting() {
  // This empties the list and also makes it readable again.
  Model() = DockModel();
}

const std::vector<base::FilePath>& GetPersistentAppsForTesting() {
  // The reference is to the live list, so later additions show through it.
  return Model().persistent_apps;
}

}  // namespace dock
