/*
 * Passes a relaunch request on to the shared glue, if any.
 */
#include "browser/mac/sparkle_relaunch.h"

#include "browser/mac/sparkle_glue.h"

void SparkleRelaunch() {
  if (SparkleGlue* glue = SparkleGlue::SharedSparkleGlue()) {
    glue->Relaunch();
  }
}
