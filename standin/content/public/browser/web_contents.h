// A tab's page: the browser context it browses in, and the per-tab objects
// others attach to it as user data, which die with it.
//
//   std::unique_ptr<content::WebContents> contents =
//       content::WebContents::Create(
//           content::WebContents::CreateParams(profile));
//   contents->GetBrowserContext() == profile;  // true
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_

#include <memory>

#include "base/supports_user_data.h"

namespace content {

class BrowserContext;

class WebContents : public base::SupportsUserData {
 public:
  struct CreateParams {
    // `context` outlives the web contents.
    explicit CreateParams(BrowserContext* context) : browser_context(context) {}
    BrowserContext* browser_context;
  };

  // REQUIRES: `params.browser_context` is not null.
  static std::unique_ptr<WebContents> Create(const CreateParams& params);

  WebContents(const WebContents&) = delete;
  WebContents& operator=(const WebContents&) = delete;
  // Destroys the user data first, while the context is still reachable.
  ~WebContents() override;

  BrowserContext* GetBrowserContext() const { return browser_context_; }

 private:
  explicit WebContents(BrowserContext* context);

  BrowserContext* const browser_context_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_
