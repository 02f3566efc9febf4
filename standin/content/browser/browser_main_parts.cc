#include "content/public/browser/browser_main_parts.h"

namespace content {

void BrowserMainParts::RunMainMessageLoop() {}

}  // namespace content
