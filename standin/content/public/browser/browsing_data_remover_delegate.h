// The embedder's part of a browsing-data removal: the data the content layer
// does not know (history, passwords, content settings and the rest).
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_REMOVER_DELEGATE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_REMOVER_DELEGATE_H_

#include <stdint.h>

#include "base/functional/callback.h"
#include "base/time/time.h"

namespace content {

class BrowsingDataFilterBuilder;

class BrowsingDataRemoverDelegate {
 public:
  virtual ~BrowsingDataRemoverDelegate() = default;

  // Removes the embedder's data of `remove_mask` changed in [begin, end)
  // (a null begin: from the start; a null or maximum end: up to now) for
  // the origins `filter_builder` matches (null: all) and the origin types
  // of `origin_type_mask`. `callback` gets the data types that failed; it
  // may run later.
  virtual void RemoveEmbedderData(
      const base::Time& delete_begin,
      const base::Time& delete_end,
      uint64_t remove_mask,
      BrowsingDataFilterBuilder* filter_builder,
      uint64_t origin_type_mask,
      base::OnceCallback<void(uint64_t failed_data_types)> callback) = 0;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_REMOVER_DELEGATE_H_
