/*
 * Serves a controller's category and haptics from its plain fields, naming for each accessor the
 * macOS version it needs; creating an engine yields just a string, such as "engine:" plus the
 * locality.
 */
#include "mac/game_controller/gc_controller.h"

#include "mac/os_version.h"

std::string GCDeviceHaptics::createEngineWithLocality(
    const std::string& locality) const {
  mac::TouchNewerSymbol({"createEngineWithLocality:", 11, 0});
  mac::RecordCall("createEngineWithLocality:(" + locality + ")");
  return "engine:" + locality;
}

const std::string& GCController::productCategory() const {
  mac::TouchNewerSymbol({"productCategory", 10, 15});
  return product_category;
}

GCDeviceHaptics GCController::haptics() const {
  mac::TouchNewerSymbol({"haptics", 11, 0});
  return {haptic_localities};
}
