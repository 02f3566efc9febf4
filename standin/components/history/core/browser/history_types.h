// Answers of the history database.
//
//   for (const history::MostVisitedURL& page : urls) Show(page.url);
//
// Threading: plain values.

#ifndef STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_TYPES_H_
#define STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_TYPES_H_

#include <string>
#include <vector>

#include "url/gurl.h"

namespace history {

// A visited address and its page's title (empty when none was seen).
struct MostVisitedURL {
  GURL url;
  std::u16string title;
};
using MostVisitedURLList = std::vector<MostVisitedURL>;

}  // namespace history

#endif  // STANDIN_COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_TYPES_H_
