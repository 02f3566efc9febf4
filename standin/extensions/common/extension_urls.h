// Where the extension store is.
//
//   GURL store = extension_urls::GetWebstoreLaunchURL();
//
// Threading: any thread.

#ifndef STANDIN_EXTENSIONS_COMMON_EXTENSION_URLS_H_
#define STANDIN_EXTENSIONS_COMMON_EXTENSION_URLS_H_

#include "url/gurl.h"

namespace extension_urls {

// The store's front page.
inline GURL GetWebstoreLaunchURL() {
  return GURL("https://chromewebstore.google.com/");
}

}  // namespace extension_urls

#endif  // STANDIN_EXTENSIONS_COMMON_EXTENSION_URLS_H_
