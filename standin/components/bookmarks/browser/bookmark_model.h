// A profile's bookmarks, as far as the system adds any: folders of
// addresses, kept in the order they were added. Nothing is stored.
//
//   model->AddFolderOfURLs({GURL("https://a.example/")});
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_MODEL_H_
#define STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_MODEL_H_

#include <vector>

#include "components/keyed_service/core/keyed_service.h"
#include "url/gurl.h"

namespace bookmarks {

class BookmarkModel : public KeyedService {
 public:
  BookmarkModel();
  ~BookmarkModel() override;

  // A new folder under the other bookmarks, holding `urls` in order.
  void AddFolderOfURLs(std::vector<GURL> urls);
  const std::vector<std::vector<GURL>>& folders() const { return folders_; }

 private:
  std::vector<std::vector<GURL>> folders_;
};

}  // namespace bookmarks

#endif  // STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_MODEL_H_
