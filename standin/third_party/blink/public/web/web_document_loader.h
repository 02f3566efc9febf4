// The loader of the document a frame is about to commit.
#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_LOADER_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_LOADER_H_

#include <utility>

#include "url/gurl.h"

namespace blink {

class WebDocumentLoader {
 public:
  explicit WebDocumentLoader(GURL url) : url_(std::move(url)) {}
  const GURL& GetUrl() const { return url_; }

 private:
  const GURL url_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_DOCUMENT_LOADER_H_
