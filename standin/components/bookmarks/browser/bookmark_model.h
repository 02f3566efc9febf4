// A profile's bookmarks: the bookmarks bar, other bookmarks and mobile
// bookmarks folders and what they hold. Nothing is stored, so loading
// finishes at once; a model made directly stays unloaded until Load().
//
//   model->AddURL(model->bookmark_bar_node(), 0, u"A",
//                 GURL("https://a.example/"));
//   model->AddFolderOfURLs({GURL("https://a.example/")});
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_MODEL_H_
#define STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_MODEL_H_

#include <string>
#include <vector>

#include "components/bookmarks/browser/bookmark_node.h"
#include "components/keyed_service/core/keyed_service.h"
#include "url/gurl.h"

namespace bookmarks {

class BookmarkModel : public KeyedService {
 public:
  BookmarkModel();
  ~BookmarkModel() override;

  void Load() { loaded_ = true; }
  bool loaded() const { return loaded_; }

  const BookmarkNode* bookmark_bar_node() const { return &bookmark_bar_; }
  const BookmarkNode* other_node() const { return &other_; }
  const BookmarkNode* mobile_node() const { return &mobile_; }

  // REQUIRES: `parent` is a folder of this model; index <= its children.
  const BookmarkNode* AddURL(const BookmarkNode* parent,
                             size_t index,
                             std::u16string title,
                             GURL url);
  const BookmarkNode* AddFolder(const BookmarkNode* parent,
                                size_t index,
                                std::u16string title);
  // REQUIRES: `node` is a node of this model, not a permanent one.
  void Remove(const BookmarkNode* node);

  // A new folder at the end of the other bookmarks, holding `urls` in order.
  void AddFolderOfURLs(std::vector<GURL> urls);
  // The addresses of each folder of the other bookmarks, in order.
  std::vector<std::vector<GURL>> folders() const;

 private:
  BookmarkNode* AsMutable(const BookmarkNode* node);

  bool loaded_ = false;
  BookmarkNode bookmark_bar_;
  BookmarkNode other_;
  BookmarkNode mobile_;
};

}  // namespace bookmarks

#endif  // STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_MODEL_H_
