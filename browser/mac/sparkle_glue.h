// The glue to the application updater: one process-wide object, which the
// main parts register with the updater once the main message loop exists,
// so that update checks can run.
//
//   SparkleGlue::sharedSparkleGlue()->registerWithSparkle();
//
// Threading: the UI thread.

#ifndef BROWSER_MAC_SPARKLE_GLUE_H_
#define BROWSER_MAC_SPARKLE_GLUE_H_

class SparkleGlue {
 public:
  // Created on first use, never destroyed.
  static SparkleGlue* sharedSparkleGlue();

  void registerWithSparkle();
  bool isRegistered() const { return registered_; }

 private:
  bool registered_ = false;
};

#endif  // BROWSER_MAC_SPARKLE_GLUE_H_
