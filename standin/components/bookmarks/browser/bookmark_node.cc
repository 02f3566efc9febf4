/*
 * Moves a child into or out of a folder's ordered list, keeping its parent_ pointer in step with
 * the unique_ptr that owns it.
 */
#include "components/bookmarks/browser/bookmark_node.h"

#include <utility>

#include "base/check.h"

namespace bookmarks {

BookmarkNode::BookmarkNode(Type type, std::u16string title, GURL url)
    : type_(type), title_(std::move(title)), url_(std::move(url)) {}

BookmarkNode::~BookmarkNode() = default;

BookmarkNode* BookmarkNode::Add(std::unique_ptr<BookmarkNode> node,
                                size_t index) {
  CHECK(is_folder());
  CHECK_LE(index, children_.size());
  node->parent_ = this;
  return children_
      .insert(children_.begin() + static_cast<ptrdiff_t>(index),
              std::move(node))
      ->get();
}

std::unique_ptr<BookmarkNode> BookmarkNode::Remove(size_t index) {
  CHECK_LT(index, children_.size());
  // Taken out before erase(), which would otherwise destroy the node with its slot. The caller
  // then owns it, its own children included.
  std::unique_ptr<BookmarkNode> node = std::move(children_[index]);
  children_.erase(children_.begin() + static_cast<ptrdiff_t>(index));
  node->parent_ = nullptr;
  return node;
}

}  // namespace bookmarks
