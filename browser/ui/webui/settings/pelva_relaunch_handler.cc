/*
 * Hands the pages' relaunch request straight to the Sparkle updater's relaunch.
 */
#include "browser/ui/webui/settings/pelva_relaunch_handler.h"

#include "browser/mac/sparkle_relaunch.h"

void PerformRelaunch() {
  SparkleRelaunch();
}
