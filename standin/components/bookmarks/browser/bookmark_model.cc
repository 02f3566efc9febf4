/*
 * Keeps bookmarks as three trees whose permanent roots are members of the model. Callers hold
 * const node pointers and pass them back to name a place; each edit goes through AsMutable, which
 * proves that the node hangs under one of these roots before giving write access. The
 * folder-of-URLs calls build on the same edits and work under the other bookmarks root.
 */
#include "components/bookmarks/browser/bookmark_model.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/check.h"

namespace bookmarks {

BookmarkModel::BookmarkModel()
    : bookmark_bar_(BookmarkNode::BOOKMARK_BAR, u"Bookmarks bar", GURL()),
      other_(BookmarkNode::OTHER_NODE, u"Other bookmarks", GURL()),
      mobile_(BookmarkNode::MOBILE, u"Mobile bookmarks", GURL()) {}

BookmarkModel::~BookmarkModel() = default;

const BookmarkNode* BookmarkModel::AddURL(const BookmarkNode* parent,
                                          size_t index,
                                          std::u16string title,
                                          GURL url) {
  return AsMutable(parent)->Add(
      std::make_unique<BookmarkNode>(BookmarkNode::URL, std::move(title),
                                     std::move(url)),
      index);
}

const BookmarkNode* BookmarkModel::AddFolder(const BookmarkNode* parent,
                                             size_t index,
                                             std::u16string title) {
  return AsMutable(parent)->Add(
      std::make_unique<BookmarkNode>(BookmarkNode::FOLDER, std::move(title),
                                     GURL()),
      index);
}

void BookmarkModel::Remove(const BookmarkNode* node) {
  // The roots are members with no parent, so there is no child list to take them from.
  CHECK(!node->is_permanent_node());
  BookmarkNode* parent = AsMutable(node->parent());
  const auto& siblings = parent->children();
  // Removal goes by index, so the node's position is looked up by address; equal titles or URLs
  // can't confuse it.
  const auto it =
      std::find_if(siblings.begin(), siblings.end(),
                   [node](const auto& child) { return child.get() == node; });
  CHECK(it != siblings.end());
  parent->Remove(static_cast<size_t>(it - siblings.begin()));
}

void BookmarkModel::AddFolderOfURLs(std::vector<GURL> urls) {
  // The current child count as index means append, here and for each URL below.
  const BookmarkNode* folder =
      AddFolder(&other_, other_.children().size(), std::u16string());
  for (GURL& url : urls) {
    AddURL(folder, folder->children().size(), std::u16string(), std::move(url));
  }
}

std::vector<std::vector<GURL>> BookmarkModel::folders() const {
  std::vector<std::vector<GURL>> folders;
  for (const auto& folder : other_.children()) {
    // Loose URLs directly under the root are skipped, and so are subfolders inside a folder; an
    // empty folder still yields an empty list.
    if (!folder->is_folder()) {
      continue;
    }
    std::vector<GURL>& urls = folders.emplace_back();
    for (const auto& child : folder->children()) {
      if (child->is_url()) {
        urls.push_back(child->url());
      }
    }
  }
  return folders;
}

// Climbs to the topmost ancestor and compares addresses, so a node of another model fails the
// CHECK. The cost grows with the node's depth.
BookmarkNode* BookmarkModel::AsMutable(const BookmarkNode* node) {
  // Only the model hands out nodes, and each of them is its own.
  CHECK(node);
  const BookmarkNode* root = node;
  while (root->parent()) {
    root = root->parent();
  }
  CHECK(root == &bookmark_bar_ || root == &other_ || root == &mobile_);
  return const_cast<BookmarkNode*>(node);
}

}  // namespace bookmarks
