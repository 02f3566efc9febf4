// The relaunch into an installed application update that the views and the
// internal pages offer.
//
//   SparkleRelaunch();  // nothing happens without a glue
//
// Threading: main thread.

#ifndef BROWSER_MAC_SPARKLE_RELAUNCH_H_
#define BROWSER_MAC_SPARKLE_RELAUNCH_H_

// Asks the shared glue to install the downloaded update and relaunch.
void SparkleRelaunch();

#endif  // BROWSER_MAC_SPARKLE_RELAUNCH_H_
