// A frame's current document, as a handle: valid while its frame is.
//
//   frame->GetDocument().InsertStyleSheet("a{color:red}", nullptr,
//                                         blink::WebCssOrigin::kUser);
//
// Threading: the frame's main thread.

#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_H_

#include <string>
#include <string_view>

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

  // The document's base URL: its own URL (no <base> element is stood in).
  GURL BaseURL() const;
  // `url` resolved against the base URL, then through the embedder's
  // completion step.
  GURL CompleteURL(std::string_view url) const;
  // As CompleteURL, against `base_url` in place of the document's.
  static GURL CompleteURLWithOverride(std::string_view url,
                                      const GURL& base_url);

  // The embedder's step after every completion; null (the default) keeps
  // the resolved URL. Set once at start-up, before any document completes.
  using URLCompletionStep = GURL (*)(GURL completed);
  static void SetURLCompletionStep(URLCompletionStep step);

 private:
  WebLocalFrame* const frame_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_H_
