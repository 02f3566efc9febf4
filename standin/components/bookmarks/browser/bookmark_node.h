// A node of a profile's bookmark tree: an address, a folder the user made,
// or one of the model's three permanent folders. A folder owns its
// children, in order.
//
//   for (const auto& child : model->other_node()->children()) { ... }
//
// Made and changed only by the BookmarkModel. Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_NODE_H_
#define STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_NODE_H_

#include <memory>
#include <string>
#include <vector>

#include "url/gurl.h"

namespace bookmarks {

class BookmarkNode {
 public:
  enum Type { URL, FOLDER, BOOKMARK_BAR, OTHER_NODE, MOBILE };

  BookmarkNode(Type type, std::u16string title, GURL url);
  BookmarkNode(const BookmarkNode&) = delete;
  BookmarkNode& operator=(const BookmarkNode&) = delete;
  ~BookmarkNode();

  Type type() const { return type_; }
  bool is_folder() const { return type_ != URL; }
  bool is_url() const { return type_ == URL; }
  bool is_permanent_node() const { return type_ > FOLDER; }
  const std::u16string& GetTitle() const { return title_; }
  const GURL& url() const { return url_; }
  // Null for a permanent folder.
  const BookmarkNode* parent() const { return parent_; }
  const std::vector<std::unique_ptr<BookmarkNode>>& children() const {
    return children_;
  }

 private:
  friend class BookmarkModel;

  // REQUIRES: this is a folder and index <= children().size().
  BookmarkNode* Add(std::unique_ptr<BookmarkNode> node, size_t index);
  std::unique_ptr<BookmarkNode> Remove(size_t index);

  const Type type_;
  const std::u16string title_;
  const GURL url_;
  BookmarkNode* parent_ = nullptr;
  std::vector<std::unique_ptr<BookmarkNode>> children_;
};

}  // namespace bookmarks

#endif  // STANDIN_COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_NODE_H_
