/*
 * Creates the one shared map holder on first use.
 */
#include "chrome/browser/ui/cocoa/accelerators_cocoa.h"

// static
AcceleratorsCocoa* AcceleratorsCocoa::GetInstance() {
  static AcceleratorsCocoa* const instance = new AcceleratorsCocoa();
  return instance;
}
