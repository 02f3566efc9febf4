// A tab delegate for tests that keeps every URL-opening request the tab
// receives (WebContents::OpenURL()), and answers with the tab itself.
//
//   content::OpenURLRecorder recorder;
//   contents->SetDelegate(&recorder);
//   ...
//   recorder.opened.back().url;
//
// Threading: the test's thread.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_OPEN_URL_RECORDER_H_
#define STANDIN_CONTENT_PUBLIC_TEST_OPEN_URL_RECORDER_H_

#include <vector>

#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents_delegate.h"

namespace content {

class OpenURLRecorder : public WebContentsDelegate {
 public:
  WebContents* OpenURLFromTab(WebContents* source,
                              const OpenURLParams& params) override {
    opened.push_back(params);
    return source;
  }

  std::vector<OpenURLParams> opened;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_OPEN_URL_RECORDER_H_
