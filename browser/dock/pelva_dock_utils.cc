#include "browser/dock/pelva_dock_utils.h"

#include <utility>

#include "base/apple/bundle_locations.h"
#include "base/check.h"
#include "mac/app_kit/dock.h"

namespace pelva {

void AddApplicationToDock(base::OnceCallback<void(bool)> callback) {
  CHECK(callback);
  // Whatever the add reports, the answer is what the Dock holds now.
  dock::AddIcon(base::apple::MainBundlePath());
  CheckApplicationInDock(std::move(callback));
}

void CheckApplicationInDock(base::OnceCallback<void(bool)> callback) {
  CHECK(callback);
  std::move(callback).Run(dock::IsApplicationInDock(
                              base::apple::MainBundlePath()) ==
                          dock::kInDockTrue);
}

}  // namespace pelva
