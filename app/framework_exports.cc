// The framework library's exports. ChromeMain itself is linked in from the
// app library; this unit only anchors the shared object.
#include "app/chrome_main.h"
