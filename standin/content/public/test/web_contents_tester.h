// Web contents for tests of per-tab code, made for a profile the test owns.
//
//   std::unique_ptr<content::WebContents> contents =
//       content::WebContentsTester::CreateTestWebContents(&profile);
//
// Threading: the test's thread.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_WEB_CONTENTS_TESTER_H_
#define STANDIN_CONTENT_PUBLIC_TEST_WEB_CONTENTS_TESTER_H_

#include <memory>

#include "content/public/browser/web_contents.h"

namespace content {

class WebContentsTester {
 public:
  // `context` outlives the web contents.
  static std::unique_ptr<WebContents> CreateTestWebContents(
      BrowserContext* context) {
    return WebContents::Create(WebContents::CreateParams(context));
  }
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_WEB_CONTENTS_TESTER_H_
