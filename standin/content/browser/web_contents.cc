#include "content/public/browser/web_contents.h"

#include "base/check.h"

namespace content {

// static
std::unique_ptr<WebContents> WebContents::Create(const CreateParams& params) {
  CHECK(params.browser_context);
  return std::unique_ptr<WebContents>(new WebContents(params.browser_context));
}

WebContents::WebContents(BrowserContext* context) : browser_context_(context) {}

WebContents::~WebContents() {
  ClearAllUserData();
}

}  // namespace content
