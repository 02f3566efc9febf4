#include "browser/mac/sparkle_glue.h"

#include "base/no_destructor.h"

// static
SparkleGlue* SparkleGlue::sharedSparkleGlue() {
  static base::NoDestructor<SparkleGlue> glue;
  return glue.get();
}

void SparkleGlue::registerWithSparkle() {
  // The appcast checks themselves come with the updater's glue.
  registered_ = true;
}
