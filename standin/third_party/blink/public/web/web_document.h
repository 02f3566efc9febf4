// A frame's current document, as a handle: valid while its frame is.
//
//   frame->GetDocument().InsertStyleSheet("a{color:red}", nullptr,
//                                         blink::WebCssOrigin::kUser);
//
// Threading: the frame's main thread.

#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_H_

#include <string>

#include "third_party/blink/public/web/web_css_origin.h"
#include "third_party/blink/public/web/web_script_source.h"
#include "url/gurl.h"

namespace blink {

class WebLocalFrame;

// A removal key; none is ever given here.
class WebStyleSheetKey;

class WebDocument {
 public:
  explicit WebDocument(WebLocalFrame* frame) : frame_(frame) {}

  bool IsNull() const { return !frame_; }
  GURL Url() const;
  // Adds a style sheet to the document with the cascade `origin`.
  void InsertStyleSheet(const std::string& source_code,
                        const WebStyleSheetKey* key = nullptr,
                        WebCssOrigin origin = WebCssOrigin::kAuthor,
                        BackForwardCacheAware = BackForwardCacheAware::kAllow);

 private:
  WebLocalFrame* const frame_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_H_
