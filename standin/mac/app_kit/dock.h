// The Dock's persistent applications, as the platform's Dock helper sees
// them: a list of application bundle paths that can be added to, and a
// status read that fails while the Dock's list cannot be read. A plain model
// that tests set.
//
//   dock::AddIcon(bundle_path);
//   dock::IsApplicationInDock(bundle_path);  // kInDockTrue
//
// Threading: the UI thread.

#ifndef STANDIN_MAC_APP_KIT_DOCK_H_
#define STANDIN_MAC_APP_KIT_DOCK_H_

#include <vector>

#include "base/files/file_path.h"

namespace dock {

enum InDockStatus {
  kInDockFailure = 0,
  kInDockFalse = 1,
  kInDockTrue = 2,
};

enum AddIconStatus {
  kIconAddFailure = 0,
  kIconAddSuccess = 1,
  kIconAlreadyPresent = 2,
};

AddIconStatus AddIcon(const base::FilePath& bundle_path);
InDockStatus IsApplicationInDock(const base::FilePath& bundle_path);

// The model's state, for tests.
void SetDockReadableForTesting(bool readable);
void ResetDockForTesting();
const std::vector<base::FilePath>& GetPersistentAppsForTesting();

}  // namespace dock

#endif  // STANDIN_MAC_APP_KIT_DOCK_H_
